// The battle's pause button follows the gameplay state and the units leaving the board.

#include <gtest/gtest.h>

#include <memory>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/BoardUnitArgs.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "meta_view/settings/PauseGameplayButtonView.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "tests/meta_view/screens_support/RoomStates.hpp"
#include "tests/meta_view/screens_support/ScreenStackFake.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"

namespace Vantorel::Testing::MetaScreens {
namespace {

using Core::Units::BoardUnit;
using Core::Units::Teams::Teams;
using ServiceLocator::GameServices;
using View::Settings::PauseGameplayButtonView;

// The teams' presence as the test sets it, and the removal event.
class TeamsFake final : public Core::Units::IBoardUnitsService {
 public:
  // The two flags are plain answers: flipping one raises no event, so a test that empties a team
  // must also invoke OnUnitDeregistered before the view can notice.
  bool players = true;
  bool enemies = true;
  Engine::Event<BoardUnit*>& OnUnitRegistered() override { return registered; }
  Engine::Event<BoardUnit*>& OnUnitDeregistered() override { return deregistered; }
  void SetReferenceToTeamParents(Engine::Transform*, Engine::Transform*) override {}
  void SetReferenceToAgentSystem(Engine::AgentSystem*) override {}
  void RegisterUnit(BoardUnit*) override {}
  void DeregisterUnit(BoardUnit*, Core::Units::BoardUnitDeregistrationOrigin) override {}
  void SetUnitAsWinCondition(BoardUnit*) override {}
  void ClearUnits(Teams) override {}
  void ResetPlayerUnits() override {}
  void ResetService() override {}
  std::vector<BoardUnit*> GetTeamUnits(Teams, const BoardUnit*, bool) const override { return {}; }
  bool BothTeamsHaveUnits() const override { return players && enemies; }
  // Every team other than Player gets the enemies' answer.
  bool AreThereUnitsFromTeam(Teams team) const override { return team == Teams::Player ? players : enemies; }
  BoardUnit* GetWinConditionUnit() const override { return nullptr; }
  Engine::Task<Engine::Ref<BoardUnit>> SpawnBoardUnit(BoardUnitArgs, Teams, Core::Units::BoardUnitSpawnOrigin,
                                                      std::optional<UnitCardList>) override {
    // Thrown at the call itself, not carried by a returned task.
    throw std::logic_error("no spawning here");
  }

 private:
  Engine::Event<BoardUnit*> registered;
  Engine::Event<BoardUnit*> deregistered;
};

// Builds the pause button over a fake screen stack, fake teams and the real states service. A test
// drives it through SetState and StartUp, in either order, then reads the view or the stack.
class PauseButton : public ::testing::Test {
 protected:
  PauseButton() {
    GameServices::RegisterService<BrannicGames::ScreenFlow::IScreenFlowController>(flow);
    GameServices::RegisterService<GameStatesService<GameStateNames>>(states);
    GameServices::RegisterService<Core::Units::IBoardUnitsService>(units);
    flow->currentScreen = "GameplayScreen";
    Engine::GameObject* object = Engine::GameObject::Create("Pause");
    // Kept inactive until SetButton has given the view its button; an active object could run the
    // view's set-up without it.
    object->SetActive(false);
    button = object->AddComponent<Engine::Button>();
    view = object->AddComponent<PauseGameplayButtonView>();
    view->SetButton(button);
    object->SetActive(true);
  }
  // Steps frames until the change has completed, ten at most, so the expectations that follow see
  // the new state.
  void SetState(GameStateNames state) {
    auto change = states->SetState(state);
    host.StepUntil([&] { return change.IsCompleted(); }, 10);
  }
  // Marks the services as initialised, then gives the view two frames to react; until this runs
  // the button stays off.
  void StartUp() {
    GameServices::SetInitialized();
    host.StepFrames(2);
  }
  // A unit of the team that has just left the board (its own set-up never ran).
  BoardUnit* LeavingUnit(Teams team) {
    Engine::GameObject* object = Engine::GameObject::Create("Unit");
    object->SetActive(false);
    auto* unit = object->AddComponent<BoardUnit>();
    unit->SetTeam(team);
    return unit;
  }

  // Members are destroyed in reverse order, so the host goes before the services, which are still
  // there while its objects are torn down.
  ScopedGameServices services;
  EngineHost host;
  Engine::ScopedLogCapture log;
  std::shared_ptr<ScreenStackFake> flow = std::make_shared<ScreenStackFake>();
  std::shared_ptr<GameStatesService<GameStateNames>> states = MakeGameplayStates();
  std::shared_ptr<TeamsFake> units = std::make_shared<TeamsFake>();
  Engine::Button* button = nullptr;
  PauseGameplayButtonView* view = nullptr;
};

TEST_F(PauseButton, IsUsableExactlyInTheStatesThatAllowPausing) {
  // Set before start-up on purpose: no change follows StartUp, so the view has to read the current
  // state by itself.
  SetState(GameStateNames::PlayerSummonPreparation);
  EXPECT_FALSE(view->IsButtonInteractable()) << "off until start-up has finished";
  StartUp();
  EXPECT_TRUE(view->IsButtonInteractable()) << "the state it found";

  struct Case {
    GameStateNames state;
    bool usable;
  };
  // One view goes through the rows in order, starting from a usable state, so it is switched off,
  // on and off again. The usable states carry the flags 54, 58 and 48, which share the bits 32 and
  // 16; the other room states carry 0, and StageSetup is no room state at all.
  for (const Case& c : std::vector<Case>{{GameStateNames::RoomSetup, false},
                                         {GameStateNames::PlayerSummonPreparation, true},
                                         {GameStateNames::PlayerGridPreparation, true},
                                         {GameStateNames::Combat, true},
                                         {GameStateNames::RoomVictory, false},
                                         {GameStateNames::RoomDefeat, false},
                                         {GameStateNames::StageVictory, false},
                                         {GameStateNames::StageDefeat, false},
                                         {GameStateNames::StageSetup, false}}) {
    SetState(c.state);
    EXPECT_EQ(view->IsButtonInteractable(), c.usable) << Engine::EnumToString(c.state);
  }
}

TEST_F(PauseButton, GoesOffInCombatAsSoonAsATeamHasNoUnitLeft) {
  StartUp();
  SetState(GameStateNames::Combat);
  ASSERT_TRUE(view->IsButtonInteractable());
  // Both flags are still true here, so the event alone must not turn the button off.
  units->OnUnitDeregistered().Invoke(LeavingUnit(Teams::Enemies));
  EXPECT_TRUE(view->IsButtonInteractable()) << "enemies are left";
  units->enemies = false;
  units->OnUnitDeregistered().Invoke(LeavingUnit(Teams::Enemies));
  EXPECT_FALSE(view->IsButtonInteractable());
}

TEST_F(PauseButton, OpensThePausePopupAndLetsGoOfTheEventsWhenDestroyed) {
  StartUp();
  SetState(GameStateNames::PlayerGridPreparation);
  // Runs the click listeners directly, without pointer input.
  button->onClick().Invoke();
  host.StepFrame();
  // The stack fake lists PausePopup among its popup names, so pushing it as a popup or as a screen
  // gives this same result; a second push would fail the comparison.
  EXPECT_EQ(flow->popups, std::vector<std::string>{"PausePopup"});

  Engine::Object::Destroy(&view->gameObject());
  // Lets the destruction go through before the subscriptions are counted; view and button must not
  // be used from here on.
  host.StepFrame();
  EXPECT_EQ(units->OnUnitDeregistered().Count(), 0u);
  EXPECT_FALSE(states->OnStateChanged.HasSubscribers());
  // A handler left behind would run on this change, and an exception logged by it would be counted
  // below.
  SetState(GameStateNames::Combat);
  EXPECT_EQ(log->Count(Engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace Vantorel::Testing::MetaScreens
