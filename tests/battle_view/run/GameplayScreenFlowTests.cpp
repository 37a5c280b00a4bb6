/*
 * Runs the gameplay state machine against the real screen flow and checks which screens and popups
 * are open after each state, then loads the battle screen from the shipped content and checks its
 * scene references. In the fixture a state change goes through the registered gameplay screen flow
 * to the screen controller and its scene stack, and the tests read the result from that stack.
 * Loading and transitions take frames, so a test has to step the host until they finish before it
 * looks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle_view/run/SceneLoaderGameplayScreenFlow.hpp"
#include "presentation/screen_flow/BackKeyService.hpp"
#include "presentation/screen_flow/BundleResourcesProvider.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "presentation/screen_flow/SceneStackManager.hpp"
#include "presentation/screen_flow/ScreenFlowController.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/navigation/AgentSystem.hpp"
#include "stages/run/GameplayStateMap.hpp"
#include "stages/run/StageController.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/TaskFailure.hpp"
#include "tests/support/TestPaths.hpp"
#include "tests/support/battle/SilentLogger.hpp"

namespace {

using ServiceLocator::GameServices;
using Vantorel::GameStateNames;
using States = Vantorel::GameStatesService<GameStateNames>;

// The gameplay states over the real screen flow, with the screen-flow tests' stand-in screens
// (tests/presentation/screen_flow/data): "GameplayScreen", and the popups "SummonUnitPopup" and
// "StageVictoryPopup".
struct GameplayScreenFlowTest : ::testing::Test {
  // The services are registered and marked initialized before the first screen opens.
  // GameplayScreen is opened here so that the popups of the later states have a screen to lie
  // over.
  GameplayScreenFlowTest() {
    GameServices::RegisterService<BrannicGames::ScreenFlow::IScreenFlowController>(controller);
    GameServices::RegisterService<Vantorel::IGameplayScreenFlow>(
        std::make_shared<Vantorel::SceneLoaderGameplayScreenFlow>());
    GameServices::SetInitialized();
    Finish(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("GameplayScreen", false));
  }
  // Gives the task 600 frames, then tells a task that never ended from one that failed. A failed
  // ASSERT leaves only this helper, so the calling test still runs its next lines.
  void Finish(const Engine::Task<void>& task) {
    ASSERT_GE(host.StepUntil([&] { return task.IsCompleted(); }, 600), 0) << "still pending";
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << Vantorel::Testing::FailureOf(task);
  }
  void Enter(GameStateNames state) { Finish(states->SetState(state)); }
  // Finishing a state change does not mean that a popup has finished closing, so this waits for
  // the transition itself to end.
  void Settle() {
    ASSERT_GE(host.StepUntil([] { return !ScreenFlowExtensions::SceneLoaderScreenFlow::IsScreenTransitioning(); }, 600),
              0);
  }
  // Joins screens and popups into one list, screens first, so a single Contains check covers both.
  std::vector<std::string> OpenScreens() const {
    std::vector<std::string> names;
    for (const auto& config : stack->GetCurrentOpenScreens()) names.push_back(config->ScreenName);
    for (const auto& config : stack->GetOpenPopups()) names.push_back(config->ScreenName);
    return names;
  }

  // Members are built in this order and destroyed in reverse: the service scope outlives
  // everything below it, and the host outlives the bundles and the stack, which are built from its
  // content and scenes.
  Vantorel::Testing::ScopedGameServices services;
  Vantorel::Testing::EngineHost host{Vantorel::Testing::TestDataDir("presentation/screen_flow")};
  BrannicGames::AssetBundleSimplified::BundleResourcesProvider bundles{host.Content(), host.Scenes()};
  std::shared_ptr<BrannicGames::ScreenFlow::SceneStackManager> stack =
      std::make_shared<BrannicGames::ScreenFlow::SceneStackManager>(bundles, host.Scenes());
  std::shared_ptr<BrannicGames::ScreenFlow::ScreenFlowController> controller =
      std::make_shared<BrannicGames::ScreenFlow::ScreenFlowController>(stack, std::make_shared<Vantorel::BackKeyService>());
  std::shared_ptr<States> states =
      States::Create(Vantorel::CreateGameplayStateMap(), std::make_shared<Vantorel::Testing::SilentLogger>());
};

TEST_F(GameplayScreenFlowTest, TheSummonPopupOpensWithTheSummonsAndClosesWhenTheGridPreparationIsLeft) {
  Enter(GameStateNames::RoomSetup);
  Enter(GameStateNames::PlayerSummonPreparation);
  // Checked without Settle on purpose: the popup must already be open when the state's own task
  // completes.
  EXPECT_THAT(OpenScreens(), ::testing::Contains("SummonUnitPopup")) << "open once the state is entered";
  Enter(GameStateNames::PlayerGridPreparation);
  Settle();
  EXPECT_THAT(OpenScreens(), ::testing::Contains("SummonUnitPopup")) << "still open while the grid is prepared";
  Enter(GameStateNames::Combat);
  // The absence check needs this wait, because a popup still closing could be listed as open.
  Settle();
  EXPECT_THAT(OpenScreens(), ::testing::Not(::testing::Contains("SummonUnitPopup")));
  Enter(GameStateNames::StageVictory);
  Settle();
  EXPECT_THAT(OpenScreens(), ::testing::Contains("StageVictoryPopup"));
}

}  // namespace

namespace {

// The shipped configs bundle opens the battle screen: its gameplay scene holds the stage
// controller with the team parents and the agent system.
TEST(GameplayScreenContent, TheBattleScreenLoadsTheGameplaySceneWithTheStageControllerAndItsReferences) {
  Vantorel::Testing::ScopedGameServices services;
  Vantorel::Testing::EngineHost host;
  BrannicGames::AssetBundleSimplified::BundleResourcesProvider bundles{host.Content(), host.Scenes()};
  auto stack = std::make_shared<BrannicGames::ScreenFlow::SceneStackManager>(bundles, host.Scenes());
  // Start-up is not over: the controller waits for it and touches no service.
  auto push = stack->PushScreen("GameplayScreen");
  ASSERT_GE(host.StepUntil([&] { return push.IsCompleted(); }, 600), 0);
  ASSERT_TRUE(push.IsCompletedSuccessfully()) << Vantorel::Testing::FailureOf(push);
  const auto controllers = host.Scenes().FindObjectsOfType<Vantorel::StageController>(true);
  // Exactly one controller is required, which also makes front() below valid.
  ASSERT_EQ(controllers.size(), 1u);
  const Vantorel::StageController& controller = *controllers.front();
  // The controller belongs to the scene named GameplayScene, although the screen pushed is called
  // GameplayScreen.
  EXPECT_EQ(controller.gameObject().scene().name(), "GameplayScene");
  // Both parents are asserted before their names are read through them; an unset reference ends
  // the test here.
  ASSERT_TRUE(controller.playerTeamParent);
  ASSERT_TRUE(controller.enemiesTeamParent);
  EXPECT_EQ(controller.playerTeamParent->gameObject().name(), "Player Units");
  EXPECT_EQ(controller.enemiesTeamParent->gameObject().name(), "Enemy Units");
  EXPECT_TRUE(controller.agentSystem);
}

}  // namespace
