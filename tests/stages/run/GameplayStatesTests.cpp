/*
 * Drives the gameplay state machine directly, without a scene or a battle, and checks what each
 * state lets the player do and which screens it opens or closes. The fixture registers the
 * services the states look up, Enter() changes the state and Flags() reads a state's interaction
 * flags without entering it. Results are read from the recorded screen calls, the board units
 * service and the captured log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/BoardUnitsService.hpp"
#include "persistence/database/PersistentData.hpp"
#include "platform/core/GameObject.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "stages/run/GameplayStateMap.hpp"
#include "stages/run/RoomGameState.hpp"
#include "tests/stages/run/RecordingScreenFlow.hpp"
#include "tests/stages/support/StagesTestBed.hpp"
#include "tests/support/battle/SilentLogger.hpp"

namespace Vantorel::Testing::Stages::Run {
namespace {

using ServiceLocator::GameServices;
using Vantorel::GameStateNames;
using Vantorel::StateInteractionDefinition;
using Vantorel::StateInteractionDefinitionExtension;
using States = Vantorel::GameStatesService<GameStateNames>;
using Team = Vantorel::Core::Units::Teams::Teams;
using ::testing::ElementsAre;

// The nine states in their machine, with persistent data for the first-time step, the board
// units and a recording screen flow.
struct GameplayStatesTest : ::testing::Test {
  GameplayStatesTest() {
    data = bed.Await(BrannicGames::PersistentData::Create(bed.Provider()));
    GameServices::RegisterService<BrannicGames::IPersistentData>(data);
    GameServices::RegisterService<Vantorel::IGameplayScreenFlow>(screens);
    GameServices::RegisterService<Vantorel::Core::Units::IBoardUnitsService>(units);
    // With the first-time flow marked as completed, StageSetup opens no slideshow. The persistent
    // data is registered before this call, since that is where the first-time step is kept.
    Vantorel::FTUEHelper::SetFTUECompleted();
  }
  // The change has to be complete on return, with no frame stepped; that works because the
  // recording screen flow finishes an opening at once unless the name is held. A failed ASSERT
  // leaves this helper but not the test that called it.
  void Enter(GameStateNames state) {
    auto change = states->SetState(state);
    ASSERT_TRUE(change.IsCompletedSuccessfully());
  }
  // Asks the state object itself, so the machine's current state does not matter. It works for
  // states that derive from RoomGameState, and uses EXPECT because ASSERT needs a function that
  // returns void.
  StateInteractionDefinition Flags(GameStateNames name) const {
    std::shared_ptr<Vantorel::IGameState> state;
    EXPECT_TRUE(states->TryGetGameState(name, state));
    return std::dynamic_pointer_cast<Vantorel::RoomGameState>(state)->InteractionDefinition();
  }
  // The team is set before the registration, so the service meets the unit with its final team.
  Vantorel::Core::Units::BoardUnit* Unit(Team team) {
    auto* unit = Engine::GameObject::Create("unit")->AddComponent<Vantorel::Core::Units::BoardUnit>();
    unit->SetTeam(team);
    units->RegisterUnit(unit);
    return unit;
  }

  // Declared first and so destroyed last: the data, units and states below are released while the
  // bed still exists.
  Vantorel::Testing::Stages::StagesTestBed bed;
  std::shared_ptr<BrannicGames::PersistentData> data;
  std::shared_ptr<RecordingScreenFlow> screens = std::make_shared<RecordingScreenFlow>();
  std::shared_ptr<Vantorel::Core::Units::BoardUnitsService> units =
      std::make_shared<Vantorel::Core::Units::BoardUnitsService>();
  // Member initialisers run before the constructor's body, so the states are made before the
  // screen flow and the units are registered. They have to look these services up when they run,
  // not when they are created.
  std::shared_ptr<States> states =
      States::Create(Vantorel::CreateGameplayStateMap(), std::make_shared<Vantorel::Testing::SilentLogger>());
};

TEST_F(GameplayStatesTest, EachStateTellsWhichControlsThePlayerMayUse) {
  struct Case {
    GameStateNames state;
    StateInteractionDefinition flags;
  };
  // Combat is left out of the table because its answer depends on the registered units; it is
  // checked step by step below.
  for (const Case& c : {Case{GameStateNames::StageSetup, StateInteractionDefinition::None},
                        Case{GameStateNames::RoomSetup, StateInteractionDefinition::None},
                        Case{GameStateNames::PlayerSummonPreparation, StateInteractionDefinition::PreparationSummon},
                        Case{GameStateNames::PlayerGridPreparation, StateInteractionDefinition::PreparationGrid},
                        Case{GameStateNames::RoomDefeat, StateInteractionDefinition::None},
                        Case{GameStateNames::RoomVictory, StateInteractionDefinition::None},
                        Case{GameStateNames::StageDefeat, StateInteractionDefinition::None},
                        Case{GameStateNames::StageVictory, StateInteractionDefinition::None}}) {
    EXPECT_EQ(Flags(c.state), c.flags) << static_cast<int>(c.state);
  }
  // In binary 48 is 110000, 54 is 110110 and 58 is 111010: both preparations contain all the bits
  // of Combat. This fits the next test, where pause and options, the two things Combat allows, are
  // allowed in both preparations too.
  EXPECT_EQ(static_cast<int>(StateInteractionDefinition::PreparationSummon), 54);
  EXPECT_EQ(static_cast<int>(StateInteractionDefinition::PreparationGrid), 58);
  EXPECT_EQ(static_cast<int>(StateInteractionDefinition::Combat), 48);
  // The fight's buttons go as soon as one team has no unit left.
  EXPECT_EQ(Flags(GameStateNames::Combat), StateInteractionDefinition::None);
  Unit(Team::Player);
  EXPECT_EQ(Flags(GameStateNames::Combat), StateInteractionDefinition::None);
  // The second team completes the pair: no unit gives None, a player unit alone still gives None,
  // and one unit on either side gives Combat. Taking the enemy out again brings back None.
  auto* enemy = Unit(Team::Enemies);
  EXPECT_EQ(Flags(GameStateNames::Combat), StateInteractionDefinition::Combat);
  units->DeregisterUnit(enemy, Vantorel::Core::Units::BoardUnitDeregistrationOrigin::Death);
  EXPECT_EQ(Flags(GameStateNames::Combat), StateInteractionDefinition::None);
}

TEST(StateInteractionDefinition, AnswersEachQueryFromItsFlags) {
  using E = StateInteractionDefinitionExtension;
  using D = StateInteractionDefinition;
  struct Case {
    D def;
    bool grid, summon, fight, pause, options;
  };
  // The two preparations differ in one pair of answers: the summon UI belongs to the first, the
  // start-fight button to the second.
  for (const Case& c : {Case{D::None, false, false, false, false, false},
                        Case{D::PreparationSummon, true, true, false, true, true},
                        Case{D::PreparationGrid, true, false, true, true, true},
                        Case{D::Combat, false, false, false, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.def));
    EXPECT_EQ(E::IsGridAvailable(c.def), c.grid);
    EXPECT_EQ(E::IsSummonUIAvailable(c.def), c.summon);
    EXPECT_EQ(E::IsStartFightButtonAvailable(c.def), c.fight);
    EXPECT_EQ(E::IsPauseAvailable(c.def), c.pause);
    EXPECT_EQ(E::IsMatchOptionsAvailable(c.def), c.options);
  }
  EXPECT_TRUE(E::HasIntersectionWith(D::PreparationGrid, D::OnlyGrid | D::OnlyStartFightButton));
  EXPECT_FALSE(E::HasIntersectionWith(D::PreparationGrid, D::OnlySummonUI));
  // None allows nothing in the table above and still counts as intersecting with itself, so a test
  // for shared set bits is not enough to answer this query.
  EXPECT_TRUE(E::HasIntersectionWith(D::None, D::None));
}

TEST_F(GameplayStatesTest, TheStatesOpenAndCloseTheirScreens) {
  Enter(GameStateNames::StageSetup);
  EXPECT_THAT(screens->calls, ElementsAre()) << "the first-time flow is complete: no slideshow";
  Enter(GameStateNames::RoomSetup);
  Enter(GameStateNames::PlayerSummonPreparation);
  Enter(GameStateNames::PlayerGridPreparation);
  Enter(GameStateNames::Combat);
  Enter(GameStateNames::RoomDefeat);
  Enter(GameStateNames::RoomVictory);
  Enter(GameStateNames::StageDefeat);
  Enter(GameStateNames::StageVictory);
  // Nine changes leave five calls. The summon popup opens in PlayerSummonPreparation and closes on
  // the change from PlayerGridPreparation to Combat, not between the two preparations. RoomDefeat
  // and StageDefeat open the same defeat popup, and RoomVictory opens nothing. The summon popup is
  // opened with the screen flag but closed with the popup flag.
  EXPECT_THAT(screens->calls, ElementsAre("open SummonUnitPopup screen", "close SummonUnitPopup popup",
                                          "open StageDefeatPopup screen", "open StageDefeatPopup screen",
                                          "open StageVictoryPopup screen"));
}

TEST_F(GameplayStatesTest, AResetLeavesNoStateSoTheSummonPopupStaysOpen) {
  Enter(GameStateNames::PlayerSummonPreparation);
  Enter(GameStateNames::PlayerGridPreparation);
  // At this point the popup is still open, because leaving the summon preparation does not close
  // it. A normal change to Combat would; the reset goes to 0 without that step.
  states->ResetStates();
  EXPECT_EQ(static_cast<int>(states->CurrentState()), 0);
  EXPECT_THAT(screens->calls, ElementsAre("open SummonUnitPopup screen")) << "no exit runs on a reset";
}

TEST_F(GameplayStatesTest, WithoutAScreenFlowTheStatesLogAndMoveOn) {
  GameServices::DeregisterService<Vantorel::IGameplayScreenFlow>();
  // Capturing starts right before the change, so the list below holds this one entry's errors: a
  // single line, and the state is entered all the same.
  Engine::ScopedLogCapture log;
  Enter(GameStateNames::PlayerSummonPreparation);
  EXPECT_EQ(states->CurrentState(), GameStateNames::PlayerSummonPreparation);
  EXPECT_THAT(log->Messages(Engine::LogType::Error),
              ElementsAre("[GameStates]No gameplay screen flow is registered: SummonUnitPopup is not opened or closed"));
}

}  // namespace
}  // namespace Vantorel::Testing::Stages::Run
