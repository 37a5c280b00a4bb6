/*
 * Tests the service that moves a game between states: leave the current state, store and announce
 * the new id, then enter the new state, with feedbacks attached on both sides. The fixture
 * registers two states that write to one journal and adds a listener that writes each announced
 * change, so the journal shows the order of all steps. The log is captured separately and compared
 * line by line. Tasks complete synchronously unless a test holds an exit open, so most results can
 * be read right after SetState.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_core/feedbacks/ActionFeedback.hpp"
#include "app_core/feedbacks/Feedback.hpp"
#include "app_core/game_states/GameState.hpp"
#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/logger/Logger.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/log/Log.hpp"

namespace Vantorel::Testing::GameStates {

// None is the id before the first change and after a reset. None and Unregistered are both given
// no state object, which the lookup and failure tests rely on.
enum class TestStates : int32_t { None = 0, Setup = 1, Fight = 2, Unregistered = 3 };
// The names appear in the service's log lines and in the fixture's journal, so changing one
// changes the expected texts.
ENGINE_ENUM_NAMES(TestStates, {TestStates::None, "None"}, {TestStates::Setup, "Setup"}, {TestStates::Fight, "Fight"},
                  {TestStates::Unregistered, "Unregistered"});

// A state that writes its steps to a journal; its exit can be held open or made to fail.
class SetupState : public Vantorel::GameState {
 public:
  explicit SetupState(std::vector<std::string>& journal) : journal_(journal) {}

  // Not owned; the test keeps the completion source alive until the exit has finished. While it is
  // pending, so is the exit. A failing exit takes precedence over it.
  Engine::TaskCompletionSource<void>* holdExit = nullptr;
  bool failExit = false;
  bool failEnter = false;

 protected:
  Engine::Task<void> StateEnter() override {
    // Written before the outcome is decided, so a failed step still appears in the journal.
    journal_.push_back("enter Setup");
    if (failEnter) return Engine::Tasks::FromException(std::make_exception_ptr(std::runtime_error("enter failed")));
    return Engine::Tasks::CompletedTask();
  }
  Engine::Task<void> StateExit() override {
    journal_.push_back("exit Setup");
    if (failExit) return Engine::Tasks::FromException(std::make_exception_ptr(std::runtime_error("exit failed")));
    if (holdExit) return holdExit->GetTask();
    return Engine::Tasks::CompletedTask();
  }

 private:
  std::vector<std::string>& journal_;
};

class FightState : public Vantorel::GameState {
 public:
  explicit FightState(std::vector<std::string>& journal) : journal_(journal) {}

 protected:
  Engine::Task<void> StateEnter() override {
    journal_.push_back("enter Fight");
    return Engine::Tasks::CompletedTask();
  }
  Engine::Task<void> StateExit() override {
    journal_.push_back("exit Fight");
    return Engine::Tasks::CompletedTask();
  }

 private:
  std::vector<std::string>& journal_;
};

}  // namespace Vantorel::Testing::GameStates

using Vantorel::Testing::GameStates::FightState;
using Vantorel::Testing::GameStates::SetupState;
using Vantorel::Testing::GameStates::TestStates;

namespace {

std::shared_ptr<BrannicGames::Logger> LoggerWritingEverything() {
  BrannicGames::LoggerConfig config;
  // With no active tags listed, the logger lets the service's "[GameStates]" lines through, which
  // the tests compare.
  config.PackagesActiveTags.clear();
  return std::make_shared<BrannicGames::Logger>(config);
}

// Members are built in the order they are declared, and that order matters: the capture comes
// first so that it sees anything logged during creation, the journal before the states that refer
// to it, and the states before the service that receives them.
class GameStatesServiceTest : public ::testing::Test {
 protected:
  GameStatesServiceTest()
      : setup(std::make_shared<SetupState>(journal)),
        fight(std::make_shared<FightState>(journal)),
        service(Vantorel::GameStatesService<TestStates>::Create(
            {{TestStates::Setup, setup}, {TestStates::Fight, fight}},
            LoggerWritingEverything())) {
    // The listener holds a plain pointer to the fixture, which owns the service and so is there
    // whenever a change is announced.
    service->OnStateChanged.Add([this](TestStates id, std::shared_ptr<Vantorel::IGameState> state) {
      // Adds a remark to the entry when the state is missing or when the service still reports
      // another id. A plain "changed Setup" therefore also proves that the id was stored before
      // listeners were told.
      journal.push_back("changed " + Engine::EnumToString(id) + (state ? "" : " without state") +
                        (service->CurrentState() == id ? "" : " before the id was stored"));
    });
  }

  std::vector<std::string> Logs() { return capture->Messages(); }

  Engine::ScopedLogCapture capture;
  std::vector<std::string> journal;
  std::shared_ptr<SetupState> setup;
  std::shared_ptr<FightState> fight;
  std::shared_ptr<Vantorel::GameStatesService<TestStates>> service;
};

}  // namespace

TEST_F(GameStatesServiceTest, FirstChangeEntersWithoutAnExitAndLogsEachStep) {
  EXPECT_EQ(service->CurrentState(), TestStates::None);
  EXPECT_TRUE(capture->Messages().empty());  // creating the service logs nothing

  Engine::Task<void> change = service->SetState(TestStates::Setup);
  EXPECT_TRUE(change.IsCompletedSuccessfully());
  EXPECT_EQ(service->CurrentState(), TestStates::Setup);
  EXPECT_EQ(journal, (std::vector<std::string>{"changed Setup", "enter Setup"}));
  // The change is logged with the name of the id, while the enter and exit lines use the name of
  // the state's class.
  EXPECT_EQ(Logs(), (std::vector<std::string>{"[GameStates]State changed to: Setup",
                                              "[GameStates]Running SetupState's OnEnter"}));

  journal.clear();
  capture->Clear();
  // From a registered state the exit runs first, while the old id is still current; the
  // announcement and the entry follow.
  service->SetState(TestStates::Fight);
  EXPECT_EQ(journal, (std::vector<std::string>{"exit Setup", "changed Fight", "enter Fight"}));
  EXPECT_EQ(Logs(), (std::vector<std::string>{"[GameStates]Running SetupState's OnExit",
                                              "[GameStates]State changed to: Fight",
                                              "[GameStates]Running FightState's OnEnter"}));
}

TEST_F(GameStatesServiceTest, AnIdWithoutAStateIsLoggedAndChangesNothing) {
  service->SetState(TestStates::Setup);
  journal.clear();
  capture->Clear();

  // An unknown id is found before anything is left, so the task succeeds and neither an exit nor
  // an announcement takes place.
  EXPECT_TRUE(service->SetState(TestStates::Unregistered).IsCompletedSuccessfully());
  service->SetState(static_cast<TestStates>(7));  // a value without a name is written as its number
  EXPECT_EQ(service->CurrentState(), TestStates::Setup);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(Logs(), (std::vector<std::string>{"[GameStates]Couldn't find state 'Unregistered'",
                                              "[GameStates]Couldn't find state '7'"}));
}

TEST_F(GameStatesServiceTest, SettingTheCurrentStateAgainLeavesAndEntersItAgain) {
  service->SetState(TestStates::Setup);
  journal.clear();
  // There is no shortcut for an unchanged id: the state goes through its full exit and entry, and
  // listeners are told again.
  service->SetState(TestStates::Setup);
  EXPECT_EQ(journal, (std::vector<std::string>{"exit Setup", "changed Setup", "enter Setup"}));
}

TEST_F(GameStatesServiceTest, ResetIsSilentAndTheNextChangeRunsNoExit) {
  service->SetState(TestStates::Setup);
  journal.clear();
  capture->Clear();

  // Only forgets the current state: no exit runs, nothing is announced and nothing is logged. The
  // state's own cleanup must not depend on this call.
  service->ResetStates();
  EXPECT_EQ(service->CurrentState(), TestStates::None);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(Logs().empty());

  service->SetState(TestStates::Fight);
  EXPECT_EQ(journal, (std::vector<std::string>{"changed Fight", "enter Fight"}));
}

TEST_F(GameStatesServiceTest, EnterFeedbacksRunBeforeTheStateAndExitFeedbacksAfterIt) {
  FeedbackSystem::ActionFeedback onEnter([this] { journal.push_back("enter feedback"); });
  FeedbackSystem::ActionFeedback onExit([this] { journal.push_back("exit feedback"); });
  service->SubscribeFeedbackToStateOnEnter(onEnter, TestStates::Setup);
  service->SubscribeFeedbackToStateOnExit(onExit, TestStates::Setup);
  Engine::TaskCompletionSource<void> exitGate;
  // The exit of Setup stays pending until the gate is completed, so the middle of a change can be
  // observed.
  setup->holdExit = &exitGate;

  service->SetState(TestStates::Setup);
  Engine::Task<void> change = service->SetState(TestStates::Fight);
  // Leaving waits for the state's own exit; its feedbacks and the change come after it.
  EXPECT_EQ(journal.back(), "exit Setup");
  // The old id stays current for as long as the exit is pending; code asking during that time
  // still sees Setup.
  EXPECT_EQ(service->CurrentState(), TestStates::Setup);
  EXPECT_FALSE(change.IsCompleted());

  // Completing the gate runs the rest of the change inside this call: exit feedback, announcement,
  // then the entry of Fight.
  exitGate.SetResult();
  EXPECT_TRUE(change.IsCompletedSuccessfully());
  EXPECT_EQ(journal, (std::vector<std::string>{"changed Setup", "enter feedback", "enter Setup", "exit Setup",
                                               "exit feedback", "changed Fight", "enter Fight"}));

  // Subscribing to an id without a state is a programming fault.
  EXPECT_THROW(service->SubscribeFeedbackToStateOnEnter(onEnter, TestStates::Unregistered), std::out_of_range);
  // None is refused just like an unregistered id, since no state stands behind it.
  EXPECT_THROW(service->SubscribeFeedbackToStateOnExit(onExit, TestStates::None), std::out_of_range);
}

TEST_F(GameStatesServiceTest, FailuresOfTheStatesReachTheCallerAtTheirStep) {
  service->SetState(TestStates::Setup);
  setup->failExit = true;
  journal.clear();
  Engine::Task<void> leaving = service->SetState(TestStates::Fight);
  // The exception is carried by the task and not thrown by SetState, so a caller that ignores the
  // task does not notice that the change stopped.
  EXPECT_TRUE(leaving.IsFaulted());
  EXPECT_THROW(leaving.GetResult(), std::runtime_error);
  EXPECT_EQ(service->CurrentState(), TestStates::Setup);  // failed before the change
  EXPECT_EQ(journal, std::vector<std::string>{"exit Setup"});

  // After the failed exit Setup is still current, so the next change leaves it in the normal way
  // and reaches Fight.
  setup->failExit = false;
  setup->failEnter = true;
  service->SetState(TestStates::Fight);
  journal.clear();
  Engine::Task<void> entering = service->SetState(TestStates::Setup);
  EXPECT_TRUE(entering.IsFaulted());
  entering.Exception();
  // Nothing is rolled back: the id already points to Setup although its entry failed.
  EXPECT_EQ(service->CurrentState(), TestStates::Setup);  // failed after the change and the notification
  EXPECT_EQ(journal, (std::vector<std::string>{"exit Fight", "changed Setup", "enter Setup"}));
}

TEST_F(GameStatesServiceTest, LooksStatesUpByIdAndByTheCurrentId) {
  std::shared_ptr<Vantorel::IGameState> found;
  // Before the first change the current id is None, which has no state, so the lookup reports
  // false.
  EXPECT_FALSE(service->TryGetCurrentGameState(found));
  EXPECT_TRUE(service->TryGetGameState(TestStates::Fight, found));
  // Compares pointers: the service hands out the registered instance itself.
  EXPECT_EQ(found, fight);
  EXPECT_FALSE(service->TryGetGameState(TestStates::Unregistered, found));
  service->SetState(TestStates::Setup);
  EXPECT_TRUE(service->TryGetCurrentGameState(found));
  EXPECT_EQ(found, setup);
}

TEST(GameStateNames, HaveTheGameplayValuesAndNames) {
  using Vantorel::GameStateNames;
  // The numbers are part of the contract, because content refers to states by value; the gaps
  // leave room for states in between.
  EXPECT_EQ(static_cast<int>(GameStateNames::StageSetup), 50);
  EXPECT_EQ(static_cast<int>(GameStateNames::PlayerGridPreparation), 300);
  EXPECT_EQ(static_cast<int>(GameStateNames::StageVictory), 800);
  EXPECT_EQ(Engine::EnumToString(GameStateNames::PlayerSummonPreparation), "PlayerSummonPreparation");
  // Zero has no name in this enum, so it is written as a number.
  EXPECT_EQ(Engine::EnumToString(static_cast<GameStateNames>(0)), "0");
}
