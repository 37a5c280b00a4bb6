/*
 * Exercises the one-time set-up of cloud messaging and what it reports for incoming pushes. Init
 * runs the shared dependency check, then switches on the SDK options and attaches one message
 * handler; overlapping callers share that set-up, and a failed one may be tried again. Delivered
 * messages then pass through the handler to the recording analytics, whose text lines the tests
 * compare. Set-up state is static, so these tests rely on the fixture's reset between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdk/firebase/FirebaseAppSdk.hpp"
#include "platform/sdk/push/FirebaseMessagingSdk.hpp"
#include "services/push/FirebaseCloudMessaging.hpp"
#include "tests/services/backends/BackendsFixture.hpp"
#include "tests/services/backends/RecordingAnalytics.hpp"

namespace {

using BrannicGames::Firebase::FirebaseCloudMessaging;
using Engine::Sdk::FirebaseAppSdk;
using Engine::Sdk::FirebaseMessage;
using Engine::Sdk::FirebaseMessagingSdk;
using Engine::Sdk::MessageReceivedEventArgs;

class FirebaseCloudMessagingTest : public Vantorel::Testing::BackendsFixture {
 protected:
  // Fits tests that do not hold the dependency check, since it reads the result straight away. It
  // uses EXPECT because ASSERT cannot be used in a function that returns a value.
  bool InitNow() {
    auto init = FirebaseCloudMessaging::Init(logger, analytics);
    EXPECT_TRUE(init.IsCompleted());
    return init.GetResult();
  }
  std::shared_ptr<Vantorel::Testing::RecordingAnalytics> analytics =
      std::make_shared<Vantorel::Testing::RecordingAnalytics>();
};

TEST_F(FirebaseCloudMessagingTest, TwoInitsInOneFrameRunOneSetUpAndShareItsAnswer) {
  // Holding the check keeps the first set-up unfinished, so the second Init finds it running and
  // has to wait for it.
  FirebaseAppSdk::SetHoldDependencyCheck(true);
  auto first = FirebaseCloudMessaging::Init(logger, analytics);
  auto second = FirebaseCloudMessaging::Init(logger, analytics);
  EXPECT_TRUE(Logged("[Firebase]Firebase Cloud Message is already initializing/initialized. Waiting for result"));
  FirebaseAppSdk::CompleteDependencyChecks();
  ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
  EXPECT_TRUE(first.GetResult());
  EXPECT_TRUE(second.GetResult());
  EXPECT_EQ(FirebaseAppSdk::DependencyCheckCalls(), 1);
  EXPECT_TRUE(FirebaseMessagingSdk::TokenRegistrationOnInitEnabled());
  EXPECT_TRUE(FirebaseMessagingSdk::DeliveryMetricsExportEnabled());
  // A second handler would report each push twice.
  EXPECT_EQ(FirebaseMessagingSdk::MessageReceived().Count(), 1u);

  log->Clear();
  EXPECT_TRUE(InitNow());
  EXPECT_TRUE(log->Messages().empty()) << "a finished set-up answers at once, without a line";
}

TEST_F(FirebaseCloudMessagingTest, AFailedSetUpIsTriedAgainAndFailsAgainOnTheSameCheck) {
  FirebaseAppSdk::SetDependencyStatus(Engine::Sdk::DependencyStatus::UnavailableDisabled);
  EXPECT_FALSE(InitNow());
  EXPECT_TRUE(Logged("[Firebase]Firebase dependencies check failed, cannot initialize Firebase Cloud Messaging."));
  EXPECT_TRUE(Logged("[Firebase]Cloud Messaging setup failed."));
  // A failed set-up must leave no handler behind, or pushes would be handled by a service that
  // said it was not running.
  EXPECT_EQ(FirebaseMessagingSdk::MessageReceived().Count(), 0u);

  // The second attempt does run, but the dependency check keeps its first answer for the whole
  // run, so it fails again.
  EXPECT_FALSE(InitNow());
  EXPECT_TRUE(Logged("[Firebase]Firebase Cloud Message failed to initialize last time. Trying again."));
  EXPECT_FALSE(FirebaseMessagingSdk::TokenRegistrationOnInitEnabled());
}

TEST_F(FirebaseCloudMessagingTest, ASetUpThatThrowsAnswersFalseAndTheNextInitTriesAgain) {
  FirebaseAppSdk::SetDependencyCheckFailure(std::make_exception_ptr(std::runtime_error("no services")));
  // The caller gets false, not the exception, which goes to the log as one entry.
  EXPECT_FALSE(InitNow());
  EXPECT_TRUE(Logged("[Firebase]Cloud Messaging setup failed."));
  EXPECT_EQ(log->Count(Engine::LogType::Exception), 1u);

  FirebaseAppSdk::SetDependencyCheckFailure(nullptr);
  EXPECT_FALSE(InitNow()) << "the shared check keeps its false answer for the run";
  EXPECT_TRUE(Logged("[Firebase]Firebase Cloud Message failed to initialize last time. Trying again."));
}

TEST_F(FirebaseCloudMessagingTest, AProblemReportedBeforeAnyInitStillReachesTheLog) {
  // Without an Init no logger or analytics has been handed over, so the text must reach the engine
  // log unchanged and no event is recorded.
  FirebaseCloudMessaging::Error("early problem");
  EXPECT_EQ(log->Messages(Engine::LogType::Error), std::vector<std::string>{"early problem"});
  EXPECT_TRUE(analytics->events.empty());
}

TEST_F(FirebaseCloudMessagingTest, TheRegistrationTokenIsNeverWrittenToTheLog) {
  ASSERT_TRUE(InitNow());
  FirebaseMessagingSdk::DeliverToken("fcm-token-7f3a9c");
  EXPECT_TRUE(Logged("[Firebase]Received Registration Token: "));
  // The label is still logged, so what has to be absent is the token itself, looked for inside
  // each captured line.
  EXPECT_FALSE(AnyLineContains("fcm-token-7f3a9c"));
}

// One delivery and the events it must cause. Without hasArgs the handler gets a null pointer;
// without hasMessage it gets arguments whose message is null, and the message field is not used.
struct MessageCase {
  const char* name;
  bool hasArgs;
  bool hasMessage;
  FirebaseMessage message;
  std::vector<std::string> events;
};

class FirebaseMessageTest : public FirebaseCloudMessagingTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(FirebaseMessageTest, AnOpenedPushIsReportedAsItsLaunchOriginAndEveryProblemAsAnEvent) {
  const MessageCase& c = GetParam();
  ASSERT_TRUE(InitNow());
  MessageReceivedEventArgs args;
  if (c.hasMessage) args.Message = std::make_shared<FirebaseMessage>(c.message);
  // args is a local, so the pointer is good just for this call, and the events are compared right
  // after it.
  FirebaseMessagingSdk::DeliverMessage(c.hasArgs ? &args : nullptr);
  EXPECT_EQ(analytics->Lines(), c.events);
}

// A message's fields are its id, sender, data and whether it opened the app. An opened push
// without an id in its data gives an error event and then still a launch origin with id=null. An
// empty message id or an unopened push gives no event.
INSTANTIATE_TEST_SUITE_P(
    Messages, FirebaseMessageTest,
    ::testing::Values(
        MessageCase{"Opened", true, true, {"m1", "sender", {{"id", "42"}, {"kind", "event"}}, true},
                    {"qv_launch_origin{id=42,origin=PushNotification}"}},
        MessageCase{"NotOpened", true, true, {"m1", "sender", {{"id", "42"}}, false}, {}},
        MessageCase{"OpenedWithoutId", true, true, {"m1", "sender", {{"kind", "event"}}, true},
                    {"qv_firebase_cloud_messaging_error{error=Missing id to identify push notification.}",
                     "qv_launch_origin{id=null,origin=PushNotification}"}},
        MessageCase{"WithoutMessageId", true, true, {"", "sender", {{"id", "42"}}, true}, {}},
        MessageCase{"NoMessage", true, false, {},
                    {"qv_firebase_cloud_messaging_error{error=Message from firebase messaging is null.}"}},
        MessageCase{"NoArguments", false, false, {},
                    {"qv_firebase_cloud_messaging_error{error=EventArgs of firebase messaging is null.}"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirebaseCloudMessagingTest, AnOpenedPushLogsItsSenderIdAndData) {
  ASSERT_TRUE(InitNow());
  MessageReceivedEventArgs args{std::make_shared<FirebaseMessage>(FirebaseMessage{"m7", "hub", {{"id", "42"}}, true})};
  FirebaseMessagingSdk::DeliverMessage(&args);
  // The message id follows its label without a space, and each data pair is logged as key - value,
  // so id=42 reads id - 42.
  for (const char* line : {"[Firebase]Received a new message from: hub", "[Firebase]Message IDm7",
                           "[Firebase]Firebase message data :id - 42",
                           "[Firebase]App was initialized from firebase notification."}) {
    EXPECT_TRUE(Logged(line)) << line;
  }
}

}  // namespace
