/*
 * Runs the player level service over real credits and a fake remote configuration, and compares
 * its effects with one ordered list of strings. The analytics and rewards doubles write to the
 * same timeline as the two event handlers added in Start(), so a test can check the order across
 * all of them. A test calls Start() first, often clears the timeline to drop what the start wrote,
 * and then adds experience through the service, the credit or the tester actions. The credit
 * "PlayerExperience" holds the running total, and the level and the progress within it follow from
 * that total and the configured thresholds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app_core/reflection/TesterAction.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "economy/credits/Credits.hpp"
#include "economy/player_level/PlayerLevelQATools.hpp"
#include "economy/player_level/PlayerLevelService.hpp"
#include "economy/player_level/PlayerLevelView.hpp"
#include "platform/core/GameObject.hpp"
#include "economy/rewards/IRewardsService.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/SignalStream.hpp"
#include "tests/support/remote_config/FakeRemoteConfig.hpp"
#include "tests/economy/support/EconomyTestBed.hpp"
#include "tests/support/ScopedGameServices.hpp"

using Mvp::PlayerLevel::IPlayerLevelService;
using Mvp::PlayerLevel::PlayerLevelService;
using ServiceLocator::GameServices;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// What happened, in order: experience updates, level-ups, reward grants, analytics.
using Timeline = std::vector<std::string>;

// The base class still records each event for tests that read its texts. Only user properties and
// "LevelUp" events reach the timeline, so credit transactions do not get in the way of the order
// checks.
class TimelineAnalytics : public Vantorel::Testing::Economy::RecordingAnalytics {
 public:
  explicit TimelineAnalytics(Timeline& timeline) : timeline(timeline) {}
  void SetUserProperty(const std::string& name, const std::string& value) override {
    timeline.push_back("property " + name + "=" + value);
  }
  using RecordingAnalytics::SendEvent;
  // Overriding one overload hides the others of the base, which is why the using-declaration above
  // is needed. A "LevelUp" event must carry at least one parameter, since the first is read
  // without a check; it prints as "Value=3".
  void SendEvent(const AnalyticsEventData& event) override {
    RecordingAnalytics::SendEvent(event);
    if (event.Name == "LevelUp") timeline.push_back("event LevelUp " + (*event.Parameters)[0].ToString());
  }

 private:
  // Held by reference, so the timeline must outlive this object.
  Timeline& timeline;
};

class RecordingRewards : public Vantorel::IRewardsService {
 public:
  explicit RecordingRewards(Timeline& timeline) : timeline(timeline) {}
  // The entry is written during the call and the returned task is already complete, so the place
  // of a reward in the timeline is the moment the service asked for it. "quiet" means that the
  // caller suppressed the feedback.
  Engine::Task<void> GiveSingleReward(std::shared_ptr<Vantorel::IReward> reward, bool suppressFeedbacks) override {
    timeline.push_back("reward " + reward->Id() + (suppressFeedbacks ? " quiet" : " shown"));
    return Engine::Tasks::CompletedTask();
  }
  Engine::Event<const Vantorel::RewardList&, bool>& OnRewardsGiven() override { return given; }
  // Grants made through this call leave no trace in the timeline.
  Engine::Task<void> GiveMultipleRewards(Vantorel::RewardList, bool) override { return Engine::Tasks::CompletedTask(); }
  bool HasRewardBeenCollectedBefore(const Vantorel::IReward&) const override { return false; }

 private:
  Timeline& timeline;
  Engine::Event<const Vantorel::RewardList&, bool> given;
};

// Levels of [100, 200, 300] experience, each with a reward, unless a test gives its own value.
constexpr const char* ThreeLevels = R"({"Configs": [
    {"TargetExp": 100, "LevelUpReward": {"Id": "level_1", "CreditsToAdd": [{"Name": "SoftCurrency", "Amount": 200}], "Placement": "PlayerLevelUp"}},
    {"TargetExp": 200, "LevelUpReward": {"Id": "level_2", "CreditsToAdd": [{"Name": "HardCurrency", "Amount": 20}], "Placement": "PlayerLevelUp"}},
    {"TargetExp": 300}]})";

// Real credits starting with a stored experience total, and the player level made by its
// factory over them, with recording rewards and analytics in GameServices.
struct PlayerLevelTest : ::testing::Test {
  // The remote value has to be in place before the service is created from it, and the logger,
  // analytics, rewards and credits are registered before that too. The two handlers are added only
  // after creation, so whatever the service raises while it starts is not written by them.
  void Start(double storedExperience = 0, const std::string& levels = ThreeLevels) {
    remote->values["PlayerLevelConfigs"] = levels;
    GameServices::RegisterService<BrannicGames::ILogger>(bed.Logger());
    GameServices::RegisterService<BrannicGames::Analytics::IAnalytics>(analytics);
    GameServices::RegisterService<Vantorel::IRewardsService>(rewards);
    // The starting total comes in as the configured value of the credit "PlayerExperience", the
    // only credit this configuration names.
    credits = bed.Await(BrannicGames::Credits::Create(
        std::make_shared<Vantorel::Testing::Economy::FixedCreditsConfig>(
            std::vector<BrannicGames::Persistence::CreditConfigEntry>{{"PlayerExperience", storedExperience}}),
        bed.Provider(), analytics));
    GameServices::RegisterService<BrannicGames::ICredits>(credits);
    service = bed.Await(PlayerLevelService::Create(remote));
    GameServices::RegisterService<IPlayerLevelService>(service);
    // Both handlers read the service when the event is raised, not afterwards, so the timeline
    // shows the intermediate states of a grant that crosses several levels.
    service->OnCurrentExperienceUpdated().Add([this] { timeline.push_back("experience " + Experience()); });
    service->OnLevelUp().Add([this] { timeline.push_back("level up to " + std::to_string(service->CurrentLevel().OneBasedValue())); });
  }
  // GameServices holds a reference of its own, so the service goes only when both are released.
  // Doing it here ends it while the credits, the analytics and the timeline it reports to still
  // exist.
  void TearDown() override {
    GameServices::Clear();
    service.reset();
  }
  // "level 3: 0/300" (one-based level, experience within it, threshold).
  std::string Level() const {
    return "level " + std::to_string(service->CurrentLevel().OneBasedValue()) + ": " + Experience() + "/" +
           std::to_string(service->GetExpToReachNextLevel());
  }
  std::string Experience() const { return std::to_string(service->CurrentLevelExperience()); }

  // Declared first and therefore destroyed last, after the other members.
  Vantorel::Testing::ScopedGameServices scoped;
  Vantorel::Testing::Economy::EconomyTestBed bed;
  // Declared before the analytics and rewards doubles because they keep a reference to it; members
  // are destroyed in reverse order.
  Timeline timeline;
  std::shared_ptr<Vantorel::Testing::Gacha::FakeRemoteConfig> remote = std::make_shared<Vantorel::Testing::Gacha::FakeRemoteConfig>();
  std::shared_ptr<TimelineAnalytics> analytics = std::make_shared<TimelineAnalytics>(timeline);
  std::shared_ptr<RecordingRewards> rewards = std::make_shared<RecordingRewards>(timeline);
  std::shared_ptr<BrannicGames::Credits> credits;
  std::shared_ptr<IPlayerLevelService> service;
};

}  // namespace

TEST_F(PlayerLevelTest, AStoredTotalPlacesTheLevelAtStartWithoutRewardsOrEvents) {
  // 300 is exactly 100 + 200. A total that equals a threshold passes it, so the player starts in
  // level 3 with 0 of 300, and the rewards of the two levels passed are not granted again.
  Start(300);
  EXPECT_EQ(Level(), "level 3: 0/300");
  EXPECT_EQ(service->TotalExperience(), 300);
  EXPECT_THAT(timeline, ElementsAre("property current_level=3"));
}

TEST_F(PlayerLevelTest, OneGrantCrossingTwoThresholdsRewardsEachLevelLeftThenReportsTheFinalLevelTwice) {
  Start();
  timeline.clear();
  service->AddExperience(320);
  // The first update shows all 320 still counted in level 1. Each step then grants the reward of
  // the level being left, takes off its threshold and raises the level-up: 320 - 100 = 220, then
  // 220 - 200 = 20. The analytics follow after both steps, once for each level left, and both name
  // the final level 3.
  EXPECT_THAT(timeline, ElementsAre("experience 320", "reward level_1 quiet", "experience 220", "level up to 2",
                                    "reward level_2 quiet", "experience 20", "level up to 3",
                                    "event LevelUp Value=3", "property current_level=3",
                                    "event LevelUp Value=3", "property current_level=3",
                                    // the credit written back comes round with a difference of 0
                                    "experience 20"));
  EXPECT_EQ(Level(), "level 3: 20/300");
  EXPECT_EQ(credits->GetCreditValue("PlayerExperience"), 320);
  // The index is zero-based while the displayed level is one-based, so index 0 is the reward for
  // leaving level 1.
  EXPECT_EQ(service->GetLevelReward(0)->Id(), "level_1");
  EXPECT_EQ(service->GetLevelReward(2), nullptr) << "the third level has no reward";
}

TEST_F(PlayerLevelTest, ExperienceAddedToTheCreditElsewhereLevelsUpThroughTheCreditHandler) {
  Start();
  timeline.clear();
  // This bypasses AddExperience(): the service learns of the 150 only from the credit's change.
  // 150 - 100 leaves 50 in level 2.
  credits->AddCredits("PlayerExperience", 150, "stage_rewards");
  EXPECT_EQ(Level(), "level 2: 50/200");
  EXPECT_THAT(timeline, ::testing::Contains("reward level_1 quiet"));
  credits->AddCredits("SoftCurrency", 500, "stage_rewards");
  EXPECT_EQ(Level(), "level 2: 50/200") << "other credits are not experience";

  // Once the service is gone, a change of the credit reaches nothing of it.
  GameServices::Clear();
  // Clearing the registry is not enough, as the fixture still holds the service. The credits live
  // on through the fixture's own pointer, so the next grant really changes the credit, and a
  // subscription left behind would show up in the timeline.
  service.reset();
  timeline.clear();
  credits->AddCredits("PlayerExperience", 500, "stage_rewards");
  EXPECT_THAT(timeline, IsEmpty());
}

TEST_F(PlayerLevelTest, AddingNoExperienceRaisesTheUpdateTwiceAndRewritesTheCredit) {
  Start(150);
  timeline.clear();
  analytics->events.clear();
  // Zero is not skipped. The update is raised once for the call and once more when the rewritten
  // credit comes back, both times with 150 - 100 = 50, and the credit reports one transaction with
  // a difference of 0.
  service->AddExperience(0);
  EXPECT_THAT(timeline, ElementsAre("experience 50", "experience 50"));
  EXPECT_EQ(Level(), "level 2: 50/200");
  ASSERT_EQ(analytics->EventTexts().size(), 1u);
  EXPECT_THAT(analytics->EventTexts()[0], ::testing::HasSubstr("credit_delta=0"));
  EXPECT_THAT(analytics->EventTexts()[0], ::testing::HasSubstr("transaction_source=PlayerLevelService"));
}

TEST_F(PlayerLevelTest, WithoutLevelsThePlayerStaysAtTheTopLevelForEver) {
  struct Case {
    const char* levels;
    std::vector<std::string> errors;
  };
  // An empty list is accepted silently, while an empty value logs an error. Both leave the player
  // without levels.
  const Case cases[] = {
      {R"({"Configs": []})", {}},
      {"", {"[Credits]The remote value \"PlayerLevelConfigs\" is empty: no player levels are configured"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levels);
    // Created anew for each case, so an error logged by one case is not counted in the other.
    Engine::ScopedLogCapture log;
    Start(5000, c.levels);
    EXPECT_EQ(service->CurrentLevel().OneBasedValue(), 1);
    // The largest 32-bit integer serves as the threshold when there is no next level. The
    // experience here, 5000 and then another 1000000, stays far below it.
    EXPECT_EQ(service->GetExpToReachNextLevel(), 2147483647);
    service->AddExperience(1000000);
    EXPECT_EQ(service->CurrentLevel().OneBasedValue(), 1);
    EXPECT_EQ(service->GetLevelReward(0), nullptr);
    EXPECT_THAT(log.Sink().Messages(Engine::LogType::Error), ::testing::ElementsAreArray(c.errors));
    timeline.clear();
  }
}

TEST_F(PlayerLevelTest, ExperienceBeyondTheTopThresholdStopsAtTheTopLevel) {
  Start(0, R"({"Configs": [{"TargetExp": 100}]})");
  timeline.clear();
  // The top level holds whatever is gathered in it, more than its "threshold" of 2147483647 too.
  service->AddExperience(std::numeric_limits<int32_t>::max());
  // The two grants add up to 4294967294, more than a 32-bit integer can hold. Leaving level 1
  // costs 100 of the first, so the second one takes level 2 past its threshold of 2147483647, and
  // still no level-up may follow.
  service->AddExperience(std::numeric_limits<int32_t>::max());
  EXPECT_EQ(service->CurrentLevel().OneBasedValue(), 2);
  EXPECT_EQ(service->GetExpToReachNextLevel(), 2147483647);
  EXPECT_EQ(std::count(timeline.begin(), timeline.end(), "level up to 2"), 1);
  // One level was left, so there is one event, against two when a grant crosses two thresholds.
  EXPECT_EQ(std::count(timeline.begin(), timeline.end(), "event LevelUp Value=2"), 1);
}

TEST_F(PlayerLevelTest, TheTesterButtonsAddTheirExperienceAndThePlusThousandButtonAddsOneHundred) {
  Start();
  QATools::PlayerLevelQATools::RegisterTesterActions();
  std::vector<std::string> labels;
  std::vector<int> added;
  for (const auto& [action, method] : Vantorel::FindAllTesterActions()) {
    // The search returns the tester actions of other categories too, so the list is narrowed to
    // this one before anything is invoked.
    if (action.Category() != "Player Level") continue;
    labels.push_back(action.Label());
    EXPECT_FLOAT_EQ(action.Colour().r, 0.1f);
    EXPECT_FLOAT_EQ(action.Colour().g, 0.9f);
    EXPECT_FLOAT_EQ(action.Colour().b, 0.1f);
    // The total is compared because it keeps growing across level-ups, whereas the experience
    // within a level drops whenever a threshold is passed.
    const int before = service->TotalExperience();
    method.Invoke();
    added.push_back(service->TotalExperience() - before);
  }
  // This must stop the test before resize(), which would otherwise fill a short list with empty
  // labels and zeros. Actions after the seventh are invoked above but not compared.
  ASSERT_GE(labels.size(), 7u);
  labels.resize(7);
  added.resize(7);
  EXPECT_THAT(labels, ElementsAre("+   10 Exp", "+  100 Exp", "+  200 Exp", "+  300 Exp", "+  400 Exp", "+ 1000 Exp",
                                  "+    1 Exp"));
  EXPECT_THAT(added, ElementsAre(10, 100, 200, 300, 400, 100, 1));
}

TEST_F(PlayerLevelTest, TheTesterActionSignalsLevelUpOnlyWhenTheLevelChanged) {
  Start(150);
  std::vector<std::string> signals;
  // The handler refers to a local vector while the stream is static, so it has to be removed
  // before the test returns.
  const auto subscription = Engine::SignalStream::OnSignal().Add([&signals](const Engine::UISignal& signal) {
    signals.push_back(signal.category + "/" + signal.name + "/" + signal.text);
  });
  QATools::PlayerLevelQATools::AddExp(10);
  EXPECT_TRUE(signals.empty()) << "still level 2";
  // 150 started as 50 of 200 in level 2, and the first call made it 60. Another 200 gives 260,
  // which passes the threshold and leaves 60 in level 3, so exactly one signal is sent.
  QATools::PlayerLevelQATools::AddExp(200);
  EXPECT_EQ(service->CurrentLevel().OneBasedValue(), 3);
  EXPECT_THAT(signals, ElementsAre("Levels/LevelUp/"));
  Engine::SignalStream::OnSignal().Remove(subscription);
}

TEST_F(PlayerLevelTest, TheHudWidgetShowsTheLevelAndFillsItsBarUntilItIsDestroyed) {
  Start(150);
  Engine::GameObject* hud = Engine::GameObject::Create("Hud");
  // Kept inactive while it is put together, so the view first becomes active with its label, bar
  // and offsets already set.
  hud->SetActive(false);
  auto* label = hud->AddComponent<Engine::Text>();
  auto* bar = hud->AddComponent<Engine::Image>();
  auto* view = hud->AddComponent<Mvp::PlayerLevel::PlayerLevelView>();
  view->levelText = label;
  view->experienceFillImage = bar;
  view->experienceFillStartOffset = 0.05f;
  view->experienceFillEndOffset = 0.05f;
  hud->SetActive(true);
  EXPECT_EQ(label->text(), "") << "nothing is shown before the services are up";

  GameServices::SetInitialized();
  bed.Host().StepFrame();
  EXPECT_EQ(label->text(), "Lv 2");
  // The offsets keep 0.05 free at each end, leaving 0.9 for progress: 50 of 200 gives 0.05 + 0.25
  // * 0.9 = 0.275.
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.05f + 50.0f / 200.0f * 0.9f);
  service->AddExperience(200);
  EXPECT_EQ(label->text(), "Lv 3");
  // 50 + 200 = 250 passes the 200 of level 2 and leaves 50 of 300, so the bar falls to 0.2
  // although experience was added. No frame is stepped in between: the view follows the service's
  // events directly.
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.05f + 50.0f / 300.0f * 0.9f);

  Engine::Object::Destroy(hud);
  bed.Host().StepFrame();
  service->AddExperience(1000);  // reaches no destroyed view
  // Three thresholds make four levels: 50 + 1000 = 1050 passes 300 and leaves 750 in the top
  // level.
  EXPECT_EQ(service->CurrentLevel().OneBasedValue(), 4);
}
