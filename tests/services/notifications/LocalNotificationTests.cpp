/*
 * Drives the notification component and the Android service beneath it against an in-memory
 * notification SDK, with a clock that moves when a test advances it. A test creates the component,
 * steps frames until its service exists, then signals a loss or return of focus and reads the
 * SDK's call list, scheduled entries and shown entries. The last two tests build the service
 * directly, to see its own handling of ids and permissions. The SDK's state is static, so the
 * fixture resets it on both sides of each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "platform/net/DeviceClock.hpp"
#include "platform/net/ManualDeviceClock.hpp"
#include "platform/sdk/notifications/LocalNotificationsSdk.hpp"
#include "services/notifications/AndroidNotificationService.hpp"
#include "services/notifications/LocalNotification.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::LogType;
using Engine::Sdk::LocalNotificationsSdk;
using Mvp::LocalNotification::LocalNotification;
using Mvp::LocalNotification::LocalNotificationConfig;
using Notifications::AndroidNotificationService;
using Notifications::NotificationAuthorizationStatus;
using Permission = Engine::Sdk::LocalNotificationsSdk::PermissionStatus;
using Vantorel::Testing::EngineHost;

namespace {

constexpr int64_t kStart = 1'700'000'000;

// Titles and bodies given here are keys, not finished texts: the lookup passed to Setup turns `t1`
// into `text of t1`. An empty list is allowed and makes a configuration that cannot be scheduled.
std::shared_ptr<LocalNotificationConfig> Config(int id, int seconds, std::vector<std::pair<std::string, std::string>> texts) {
  auto config = std::make_shared<LocalNotificationConfig>();
  config->id = id;
  config->secondsToShow = seconds;
  config->smallIcon = "icon_small";
  config->largeIcon = "icon_large";
  for (auto& [title, body] : texts) config->possibleTexts.push_back({title, body});
  return config;
}

// The notification component on an object, over the in-memory device on a clock the test moves.
struct LocalNotifications : ::testing::Test {
  // The clock is declared first because scopedClock refers to it. Members are destroyed in reverse
  // order, so the clock outlives the host and its scope.
  Engine::ManualDeviceClock clock{kStart};
  Engine::ScopedDeviceClock scopedClock{clock};
  Engine::ScopedLogCapture log;
  EngineHost host;
  Engine::GameObject* object = nullptr;
  LocalNotification* component = nullptr;

  LocalNotifications() {
    LocalNotificationsSdk::Reset();
    // Most tests need no permission dialogue, so requests are answered at once unless a test sets
    // another answer before Create.
    LocalNotificationsSdk::AnswerPermissionRequestsWith(Permission::Allowed);
  }
  ~LocalNotifications() override { LocalNotificationsSdk::Reset(); }

  void Create(std::vector<std::shared_ptr<LocalNotificationConfig>> configs) {
    object = Engine::GameObject::Create("Notifications");
    component = object->AddComponent<LocalNotification>();
    // Configurations and lookup are both in place before any frame is stepped. The service does
    // not exist yet when Create returns; StartService waits for it.
    component->configs = std::move(configs);
    component->Setup([](const std::string& key) { return "text of " + key; });
  }
  void StartService() {
    // StepUntil returns a negative number when the condition has not come true within the given
    // frames, here 30.
    ASSERT_GE(host.StepUntil([&] { return component->NotificationService() != nullptr; }, 30), 0);
  }
  // Focus changes stand for pause and resume: losing focus makes the component schedule, regaining
  // it makes the component cancel.
  static void Pause() { Engine::Application::NotifyFocusChanged(false); }
  static void Resume() { Engine::Application::NotifyFocusChanged(true); }
};

}  // namespace

TEST_F(LocalNotifications, StartingAsksOnceForThePermissionOnTheChannelAndCancelsTheConfiguredIds) {
  // Replaces the fixture's immediate Allowed, and has to come before Create so that the request
  // made at the start stays open.
  LocalNotificationsSdk::AnswerPermissionRequestsWith(Permission::RequestPending);
  Create({Config(1, 60, {{"t1", "b1"}}), Config(2, 120, {{"t2", "b2"}})});
  // The permission dialogue is polled once a frame; nothing exists until the player answers.
  host.StepFrames(5);
  EXPECT_EQ(component->NotificationService(), nullptr);
  EXPECT_EQ(LocalNotificationsSdk::PermissionRequestCount(), 1);
  // A refusal is used on purpose: the service is created after any final answer, not just after
  // Allowed, and still registers its channel and cancels the ids.
  LocalNotificationsSdk::AnswerPermissionRequest(Permission::Denied);
  StartService();

  EXPECT_EQ(LocalNotificationsSdk::Calls(), (std::vector<std::string>{"cancel 1", "cancel 2"}));
  const auto channels = LocalNotificationsSdk::Channels();
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(channels[0].id, "BrannicGames");
  EXPECT_EQ(channels[0].name, "BrannicGames");
  EXPECT_EQ(channels[0].description, "BrannicGames");
  EXPECT_EQ(channels[0].importance, 3);
  EXPECT_FALSE(channels[0].canShowBadge || channels[0].enableLights || channels[0].enableVibration ||
               channels[0].canBypassDnd);

  // An answered permission is not asked again by the next start.
  Engine::Object::DestroyImmediate(object);
  // The SDK is not reset between the two components, so the Denied from above is still in force
  // and the request count stays at 1.
  Create({Config(1, 60, {{"t1", "b1"}})});
  StartService();
  EXPECT_EQ(LocalNotificationsSdk::PermissionRequestCount(), 1);
}

TEST_F(LocalNotifications, APauseSchedulesEveryConfigurationAndTheResumeCancelsThem) {
  Create({Config(1, 3600, {{"t1a", "b1a"}, {"t1b", "b1b"}}), Config(2, 60, {{"t2", "b2"}})});
  StartService();
  // Moves the clock between start and pause, so that the fire times below can match only if they
  // are counted from the pause.
  clock.AdvanceSeconds(100);
  Pause();

  // The first two cancels belong to the start. The pause adds the other four calls: it cancels all
  // ids first and sends afterwards, in the order of the configurations.
  EXPECT_EQ(LocalNotificationsSdk::Calls(),
            (std::vector<std::string>{"cancel 1", "cancel 2", "cancel 1", "cancel 2", "send 1", "send 2"}));
  const auto scheduled = LocalNotificationsSdk::Scheduled();
  ASSERT_EQ(scheduled.size(), 2u);
  const auto& first = scheduled[0].notification;
  // Configuration 1 has two texts and either may be picked, so both are accepted. Title and body
  // must come from the same pair: `t1a` with `b1b` would fail.
  EXPECT_TRUE((first.title == "text of t1a" && first.text == "text of b1a") ||
              (first.title == "text of t1b" && first.text == "text of b1b"))
      << first.title << " / " << first.text;
  EXPECT_EQ(scheduled[1].notification.title, "text of t2");
  EXPECT_EQ(scheduled[0].channelId, "BrannicGames");
  EXPECT_EQ(first.fireTime, clock.UtcNow() + std::chrono::seconds(3600));
  EXPECT_EQ(scheduled[1].notification.fireTime, clock.UtcNow() + std::chrono::seconds(60));
  EXPECT_EQ(first.smallIcon, "icon_small");
  EXPECT_EQ(first.largeIcon, "icon_large");
  EXPECT_EQ(first.style, 0);
  EXPECT_TRUE(first.shouldAutoCancel);

  // In the background an hour later the first one shows, not a second before.
  clock.AdvanceSeconds(3599);
  // At 3599 s after the pause id 2, due at 60 s, has been shown and id 1 is still scheduled. One
  // more second reaches 3600 and both count as shown.
  LocalNotificationsSdk::DeliverDue(false);
  EXPECT_EQ(LocalNotificationsSdk::Scheduled().size(), 1u);
  clock.AdvanceSeconds(1);
  LocalNotificationsSdk::DeliverDue(false);
  EXPECT_EQ(LocalNotificationsSdk::Shown().size(), 2u);

  // Coming back takes them all away, shown ones included.
  Resume();
  EXPECT_TRUE(LocalNotificationsSdk::Scheduled().empty());
  EXPECT_TRUE(LocalNotificationsSdk::Shown().empty());
}

TEST_F(LocalNotifications, DisablingAfterAPauseSchedulesAgainFromThatMomentWithoutTheReplacePath) {
  Create({Config(7, 60, {{"t", "b"}})});
  StartService();
  Pause();
  clock.AdvanceSeconds(30);
  component->SetEnabled(false);
  // Read as start (cancel), pause (cancel, send) and disable (cancel, send). Because the id is
  // cancelled before it is sent again, the service never finds it still scheduled, which is the
  // case where it would record a `replace`.
  EXPECT_EQ(LocalNotificationsSdk::Calls(),
            (std::vector<std::string>{"cancel 7", "cancel 7", "send 7", "cancel 7", "send 7"}));
  ASSERT_EQ(LocalNotificationsSdk::Scheduled().size(), 1u);
  // The new time is 60 s after the disabling, so 90 s after the pause. The entry made by the pause
  // is gone, which leaves one.
  EXPECT_EQ(LocalNotificationsSdk::Scheduled()[0].notification.fireTime, clock.UtcNow() + std::chrono::seconds(60));
}

// A pause that comes before the service exists (the permission dialogue itself pauses the app)
// and a configuration without texts used to crash; both are skipped with a warning.
TEST_F(LocalNotifications, APauseBeforeTheServiceAndAConfigurationWithoutTextsAreSkippedWithAWarning) {
  LocalNotificationsSdk::AnswerPermissionRequestsWith(Permission::RequestPending);
  Create({Config(1, 60, {}), Config(2, 60, {{"t2", "b2"}})});
  host.StepFrames(2);
  Pause();
  Resume();
  EXPECT_TRUE(LocalNotificationsSdk::Calls().empty());
  // One warning for the pause and one for the resume, in that order; neither reaches the SDK.
  EXPECT_EQ(log->Messages(LogType::Warning),
            (std::vector<std::string>{
                "Local notifications not ready, nothing to schedule: the notification service does not exist yet.",
                "Local notifications not ready, nothing to cancel: the notification service does not exist yet."}));

  // Drops the two warnings above, so the next check sees just those raised once the service
  // exists.
  log->Clear();
  LocalNotificationsSdk::AnswerPermissionRequest(Permission::Allowed);
  StartService();
  Pause();
  EXPECT_EQ(log->Messages(LogType::Warning),
            std::vector<std::string>{"Local notification 1 has no texts and is not scheduled."});
  // The configuration without texts is passed over on its own: id 2, which follows it in the list,
  // is still scheduled.
  ASSERT_EQ(LocalNotificationsSdk::Scheduled().size(), 1u);
  EXPECT_EQ(LocalNotificationsSdk::Scheduled()[0].id, 2);
}

TEST_F(LocalNotifications, OldDevicesGetNothingScheduledButStillAskForThePermission) {
  // Android has notification channels from API level 26 on, so 24 stands for a device without
  // them. The level is set before Create because the start already depends on it.
  LocalNotificationsSdk::SetApiLevel(24);
  Create({Config(1, 60, {{"t", "b"}})});
  StartService();
  Pause();
  Resume();
  EXPECT_TRUE(LocalNotificationsSdk::Calls().empty());
  EXPECT_TRUE(LocalNotificationsSdk::Channels().empty());
  EXPECT_EQ(LocalNotificationsSdk::PermissionRequestCount(), 1);
  // The service object exists here too, but reports no entry at all for id 1, where a newer device
  // would give it a status of 0.
  EXPECT_TRUE(component->NotificationService()->GetNotificationsStatus({1}).empty());
}

TEST_F(LocalNotifications, TheServiceReplacesScheduledIdsResendsShownOnesAndRemovesArrivalsInFront) {
  // Built without the component, so no start-up cancels come first and the call list begins with
  // this test's own `send 1`.
  AndroidNotificationService service("BrannicGames", "BrannicGames", "BrannicGames");
  const auto at = clock.UtcNow() + std::chrono::seconds(10);
  service.SetLocalNotification(1, "a", "b", at, "s", "l", 0);
  service.SetLocalNotification(1, "c", "d", at, "s", "l", 0);
  // The second call with id 1 overwrites the scheduled entry, so index 0 holds the later title.
  EXPECT_EQ(LocalNotificationsSdk::Scheduled().at(0).notification.title, "c");
  clock.AdvanceSeconds(10);
  LocalNotificationsSdk::DeliverDue(false);
  // Id 1 has been shown and reads 2; id 2 was never sent and reads 0, but still gets an entry in
  // the map.
  EXPECT_EQ(service.GetNotificationsStatus({1, 2}), (std::map<int, int>{{1, 2}, {2, 0}}));
  service.SetLocalNotification(1, "e", "f", clock.UtcNow() + std::chrono::seconds(5), "s", "l", 0);
  // Three calls with the same id take three paths: unknown gives `send`, still scheduled gives
  // `replace`, and already shown gives `cancel` followed by `send`.
  EXPECT_EQ(LocalNotificationsSdk::Calls(), (std::vector<std::string>{"send 1", "replace 1", "cancel 1", "send 1"}));

  // With the app in front, an arriving notification is taken away at once.
  clock.AdvanceSeconds(5);
  // The argument tells the SDK whether the app is in front. With true the service is told of the
  // arrival and removes it, so the status falls back to 0, as for an id never sent.
  LocalNotificationsSdk::DeliverDue(true);
  EXPECT_TRUE(LocalNotificationsSdk::Shown().empty());
  EXPECT_EQ(service.GetNotificationsStatus({1}), (std::map<int, int>{{1, 0}}));
}

TEST_F(LocalNotifications, PendingOrBlockedPermissionsReadAsNotRequested) {
  AndroidNotificationService service("BrannicGames", "BrannicGames", "BrannicGames");
  struct Case {
    Permission device;
    NotificationAuthorizationStatus read;
  };
  // One service object reads all six values in turn, so the status has to be taken from the device
  // at each call and not remembered from an earlier one.
  for (const Case& c : {Case{Permission::NotRequested, NotificationAuthorizationStatus::NotRequested},
                        Case{Permission::Allowed, NotificationAuthorizationStatus::Allowed},
                        Case{Permission::Denied, NotificationAuthorizationStatus::Denied},
                        Case{Permission::DeniedDontAskAgain, NotificationAuthorizationStatus::DeniedDontAskAgain},
                        Case{Permission::RequestPending, NotificationAuthorizationStatus::NotRequested},
                        Case{Permission::NotificationsBlockedForApp, NotificationAuthorizationStatus::NotRequested}}) {
    LocalNotificationsSdk::SetPermission(c.device);
    EXPECT_EQ(service.GetAuthorizationStatus(), c.read) << static_cast<int>(c.device);
  }
}
