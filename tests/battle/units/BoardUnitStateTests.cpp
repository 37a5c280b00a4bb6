/*
 * Drives finished board units through their states and checks what their AI, agent and listeners
 * see. It covers the failsafe for units stuck in Stun or Idle, facing, walks outside the fight,
 * targeting and forced movement. Entering Combat makes a unit's RecordingAI Active, so tests that
 * need a running or paused AI set that state first. Time passes only through stepped frames. What
 * the unit asked of its AI is read from the RecordingAI's state and calls, and what it complained
 * about from the logger's warnings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/units/BoardUnit.hpp"
#include "battle/units/BoardUnitMovementStrategy.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "tests/battle/units/UnitWorld.hpp"

using Vantorel::GameStateNames;
using Vantorel::Core::Units::BoardUnit;
using Vantorel::Core::Units::UnitDirection;
using Vantorel::Core::Units::UnitStates;
using Vantorel::Core::Units::AI::AIState;
using Vantorel::Testing::RecordingLogger;
using Vantorel::Testing::Units::UnitWorld;
using Team = Vantorel::Core::Units::Teams::Teams;

namespace {

// A quarter is exact in binary, so summing frames brings no rounding error that could move the
// limit by a frame.
constexpr double kQuarterFrame = 0.25;  // the failsafe's 2 s are exactly 8 of these frames

std::vector<std::string> Warnings(const UnitWorld& world) { return world.logger->Lines(RecordingLogger::Level::Warning); }

std::string FailsafeWarning(const BoardUnit& unit, const std::string& state) {
  return "[BoardUnit]Problem with '" + unit.gameObject().name() + "'! In " + state +
         " state for '2.0's. Activate failsafe lock resolver!";
}

// Moves the unit when the test says so.
class HeldMovement final : public Vantorel::Core::Units::BoardUnitMovementStrategy {
 public:
  // The task stays pending until the test calls done.SetResult(), which keeps the unit in
  // mid-movement for as long as the test needs.
  Engine::Task<void> Move() override {
    ++moves;
    return done.GetTask();
  }
  Engine::TaskCompletionSource<void> done;
  int moves = 0;
};

}  // namespace

TEST(BoardUnitFailsafe, AUnitStunnedForTwoSecondsIsUnpausedWithAWarning) {
  UnitWorld world;
  BoardUnit* unit = world.Spawn("T02", Team::Player, {0, 0});
  world.SetState(GameStateNames::Combat);
  auto& ai = UnitWorld::AI(*unit);
  // This needs an AI that is already running: RecordingAI goes to Paused only from Active, so
  // without Combat first the asserts below would fail.
  unit->PauseAI(false);
  ASSERT_EQ(unit->CurrentState(), UnitStates::Stun);
  ASSERT_EQ(ai.state, AIState::Paused);

  // Seven frames make 1.75 s, just short of the limit. The single frame after them reaches 2.0 s,
  // so the two checks pin the moment from both sides.
  world.Host().StepFrames(7, kQuarterFrame);
  EXPECT_EQ(unit->CurrentState(), UnitStates::Stun);
  EXPECT_TRUE(Warnings(world).empty());
  world.Host().StepFrame(kQuarterFrame);
  EXPECT_EQ(unit->CurrentState(), UnitStates::Idle);
  EXPECT_EQ(ai.state, AIState::Active) << "unpaused";
  EXPECT_EQ(Warnings(world), std::vector<std::string>{FailsafeWarning(*unit, "Stun")});
}

TEST(BoardUnitFailsafe, AUnitIdleForTwoSecondsOfTheFightGetsItsAIResetWithAWarning) {
  UnitWorld world;
  BoardUnit* unit = world.Spawn("T02", Team::Player, {0, 0});
  world.SetState(GameStateNames::Combat);
  auto& ai = UnitWorld::AI(*unit);
  // Going into a movement and out again makes the unit enter Idle anew while the fight is on, and
  // the eight frames are counted from there.
  unit->SetDuringMovementData(*unit);
  unit->StopMovement();
  // Drops the calls made by spawning and by the start of the fight, so the list below holds the
  // failsafe's own calls.
  ai.calls.clear();

  world.Host().StepFrames(8, kQuarterFrame);
  // The unit restarts its AI with three separate calls in this order and does not use ResetAI.
  // RecordingAI would stay Inactive if StartAI did not come last.
  EXPECT_EQ(ai.calls, (std::vector<std::string>{"StopAI", "SetupAI", "StartAI"}));
  EXPECT_EQ(Warnings(world), std::vector<std::string>{FailsafeWarning(*unit, "Idle")});
}

TEST(BoardUnitFailsafe, StaysSilentWhenTheUnitMovesOnTheAIIsInactiveOrTheFightIsNotOn) {
  struct Case {
    const char* name;
    bool combat;
    bool stopAI;
    bool moveOnAfterOneSecond;
  };
  // Each case takes away one condition of the failsafe: the first leaves the stuck state, the
  // second has no running AI, the third never enters the fight.
  const Case cases[] = {
      {"left the stun in time", true, false, true},
      {"AI inactive", true, true, false},
      {"idle outside the fight", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnitWorld world;
    BoardUnit* unit = world.Spawn("T02", Team::Player, {0, 0});
    if (c.combat) world.SetState(GameStateNames::Combat);
    // Called on the AI directly, so the PauseAI below finds it Inactive, and RecordingAI then
    // stays Inactive instead of becoming Paused.
    if (c.stopAI) UnitWorld::AI(*unit).StopAI();
    if (c.combat) {
      unit->PauseAI(false);
    } else {
      unit->SetDuringMovementData(*unit);
      unit->StopMovement();
    }
    // Four frames are 1 s and the next twelve are 3 s. A timer that kept running after the unit
    // moved on would pass 2 s within the second stretch and log its warning.
    world.Host().StepFrames(4, kQuarterFrame);
    if (c.moveOnAfterOneSecond) unit->SetDuringMovementData(*unit);
    world.Host().StepFrames(12, kQuarterFrame);
    EXPECT_TRUE(Warnings(world).empty());
  }
}

TEST(BoardUnitFacing, FacesRightOnlyTowardsASmallerXAndAnnouncesChangesOnly) {
  UnitWorld world;
  BoardUnit* unit = world.Spawn("T01", Team::Player, {0, 0});  // logic x 0.5
  BoardUnit* left = world.Spawn("T01", Team::Enemies, {-3, 0});
  BoardUnit* right = world.Spawn("T01", Team::Enemies, {3, 0});
  BoardUnit* level = world.Spawn("T01", Team::Enemies, {0, 2});
  std::vector<UnitDirection> changes;
  unit->OnDirectionChanged.Add([&](UnitDirection direction) { changes.push_back(direction); });
  EXPECT_EQ(static_cast<int>(unit->CurrentDirection()), 0) << "a new unit faces neither way";

  // Only x counts, measured against the unit's 0.5. The unit called level is also at 0.5 and right
  // is at 3.5, and both give Left; left is at -2.5 and gives Right.
  unit->SetDirection(*level);
  EXPECT_EQ(changes, std::vector<UnitDirection>{UnitDirection::Left}) << "the first facing is always announced";
  unit->SetDirection(*right);
  EXPECT_EQ(changes.size(), 1u) << "a larger x is Left too: no change";
  unit->SetDirection(*left);
  EXPECT_EQ(changes, (std::vector<UnitDirection>{UnitDirection::Left, UnitDirection::Right}));
  EXPECT_EQ(unit->CurrentDirection(), UnitDirection::Right);
}

TEST(BoardUnitMovement, AWalkOutsideTheFightGoesWithoutAvoidanceAndEndsIdleWithEverythingRestored) {
  UnitWorld world;
  BoardUnit* unit = world.Spawn("T01", Team::Player, {0, 0});
  auto* agent = unit->Agent();
  unit->NonAiTryMoveTo({3.5f, 0.5f}, 5.0f);
  EXPECT_EQ(unit->CurrentState(), UnitStates::Walk);
  // The tile centre jumps to the destination as the walk starts, while the logic position follows
  // the agent. During a walk the two therefore differ.
  EXPECT_EQ(unit->TileCenterPosition(), (Engine::Vector2{3.5f, 0.5f}));
  EXPECT_FALSE(agent->isAvoidanceEnabled());
  EXPECT_FLOAT_EQ(agent->speed(), 5.0f);

  // The 300 frames bound the wait, so a walk that never ends fails the test instead of hanging it.
  // The arrival is compared with a tolerance because the agent need not stop exactly on the goal.
  const int frames = world.Host().StepUntil([&] { return unit->CurrentState() == UnitStates::Idle; }, 300);
  ASSERT_GT(frames, 0);
  EXPECT_NEAR(unit->GetLogicPosition().x, 3.5f, 0.02f);
  EXPECT_NEAR(unit->GetLogicPosition().y, 0.5f, 0.02f);
  EXPECT_TRUE(agent->isAvoidanceEnabled());
  EXPECT_FLOAT_EQ(agent->speed(), 2.0f);
}

TEST(BoardUnitMovement, TheFightCutsAWalkShortAndGivesTheAgentBackItsAvoidanceAndSpeed) {
  UnitWorld world;
  BoardUnit* unit = world.Spawn("T01", Team::Player, {0, 0});
  // Eight units at speed 6 take more than 1.3 s, so the walk is meant to be still under way when
  // the fight starts three frames later.
  unit->NonAiTryMoveTo({8.5f, 0.5f}, 6.0f);
  world.Host().StepFrames(3);
  world.SetState(GameStateNames::Combat);
  EXPECT_TRUE(unit->Agent()->isAvoidanceEnabled());
  EXPECT_FLOAT_EQ(unit->Agent()->speed(), 2.0f);
}

TEST(BoardUnitMovement, MovesOutsideTheFightAreIgnoredWithAWarningWhileTheAIIsActive) {
  UnitWorld world;
  BoardUnit* unit = world.Spawn("T01", Team::Player, {0, 0});
  world.SetState(GameStateNames::Combat);
  unit->NonAiTryMoveTo({3.5f, 0.5f});
  unit->NonAiForceInstantPosition({2.5f, 0.5f});
  // A walk would move the tile centre at once, so checking it along with the position shows that
  // the refused calls changed nothing.
  EXPECT_EQ(unit->TileCenterPosition(), (Engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(unit->GetLogicPosition(), (Engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(unit->CurrentState(), UnitStates::Idle);
  EXPECT_EQ(Warnings(world), (std::vector<std::string>{
                                 "[BoardUnit]Ignoring move action because the AI is already active!",
                                 "[BoardUnit]Ignoring move action because the AI has taken control over the game object"}));

  world.SetState(GameStateNames::RoomVictory);
  unit->NonAiForceInstantPosition({2.5f, 1.5f});
  EXPECT_EQ(unit->GetLogicPosition(), (Engine::Vector2{2.5f, 1.5f})) << "at once";
  EXPECT_EQ(unit->TileCenterPosition(), (Engine::Vector2{2.5f, 1.5f}));
  // The agent moves the unit as frames pass, so a few are stepped to show that it does not pull
  // the unit back to (0.5, 0.5).
  world.Host().StepFrames(5);
  EXPECT_NEAR(unit->GetLogicPosition().x, 2.5f, 1e-3f) << "the agent stays where the unit was put";
}

TEST(BoardUnitTargeting, AUnitThatStopsBeingATargetIsForgottenByTheEnemiesAimingAtIt) {
  UnitWorld world;
  BoardUnit* unit = world.Spawn("T01", Team::Player, {0, 0});
  BoardUnit* other = world.Spawn("T01", Team::Player, {1, 0});
  BoardUnit* aiming = world.Spawn("T01", Team::Enemies, {3, 0});
  BoardUnit* elsewhere = world.Spawn("T01", Team::Enemies, {3, 1});
  // The targets are planted straight into the AIs. The second enemy is the control: it aims at
  // another unit and must keep its target.
  UnitWorld::AI(*aiming).target = unit;
  UnitWorld::AI(*elsewhere).target = other;

  unit->SetIsValidTarget(false);
  EXPECT_EQ(UnitWorld::AI(*aiming).currentTarget(), nullptr);
  EXPECT_EQ(UnitWorld::AI(*elsewhere).currentTarget(), other);
  EXPECT_FALSE(unit->IsValidTarget());
}

TEST(BoardUnitAI, NodeChangesOfTheAIBecomeDescriptionsNamedByTheUnit) {
  UnitWorld world;
  BoardUnit* unit = world.Spawn("T01", Team::Player, {0, 0});
  std::vector<std::string> seen;
  unit->OnAIBehaviourDescriptionChange.Add(
      [&](const std::string& name, const std::string& text) { seen.push_back(name + ": " + text); });
  // Raised on the AI itself, with a null node, which the unit describes as a reset of the tree. No
  // fight has started, so the AI is not Active and its process reads "Not Running".
  UnitWorld::AI(*unit).nodeChange.Invoke(nullptr);
  EXPECT_EQ(seen, std::vector<std::string>{unit->gameObject().name() + ": === RESETTING TREE (null BehaviourNode) ==="});
  EXPECT_EQ(unit->AICurrentProcess(), "Not Running");
}

TEST(BoardUnitForcedMovement, AMovedUnitIsStunnedAndUntargetableUntilTheMovementEnds) {
  UnitWorld world;
  BoardUnit* unit = world.Spawn("T01", Team::Player, {0, 0});
  world.SetState(GameStateNames::Combat);
  auto& ai = UnitWorld::AI(*unit);
  int begins = 0;
  unit->OnSpecialMovementBegin.Add([&] { ++begins; });
  auto push = std::make_shared<HeldMovement>();

  // The false marks a movement done to the unit and not one of its own. That is what brings the
  // Stun and keeps the begin event silent.
  auto moved = unit->ForceMovementBehaviour(push, false);
  EXPECT_FALSE(moved.IsCompleted());
  EXPECT_FALSE(unit->IsValidTarget());
  EXPECT_EQ(unit->CurrentState(), UnitStates::Stun);
  EXPECT_EQ(ai.state, AIState::Paused);
  EXPECT_EQ(begins, 0) << "a movement done to the unit is not its own";

  // The refusal comes as a completed task with false, not as an exception, and it applies even
  // though this request is for a movement of the unit's own.
  auto again = unit->ForceMovementBehaviour(std::make_shared<HeldMovement>(), true);
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_FALSE(again.GetResult()) << "already being moved";

  // Finishing the movement runs the rest of the unit's work within this call, so everything is
  // restored without stepping a frame.
  push->done.SetResult();
  ASSERT_TRUE(moved.IsCompleted());
  EXPECT_TRUE(moved.GetResult());
  EXPECT_TRUE(unit->IsValidTarget());
  EXPECT_EQ(unit->CurrentState(), UnitStates::Idle);
  EXPECT_EQ(ai.state, AIState::Active);
}

TEST(BoardUnitForcedMovement, AMovementOfItsOwnKeepsTheStateAndIsAnnounced) {
  UnitWorld world;
  BoardUnit* unit = world.Spawn("T01", Team::Player, {0, 0});
  world.SetState(GameStateNames::Combat);
  std::vector<std::string> seen;
  unit->OnSpecialMovementBegin.Add([&] { seen.push_back("begin"); });
  // The listener notes the validity at the moment of the event: the end is announced while the
  // unit still cannot be targeted, and it becomes a target again only afterwards.
  unit->OnSpecialMovementEnd.Add([&] { seen.push_back(std::string("end, valid ") + (unit->IsValidTarget() ? "yes" : "no")); });
  auto dash = std::make_shared<HeldMovement>();

  auto moved = unit->ForceMovementBehaviour(dash, true);
  EXPECT_EQ(unit->CurrentState(), UnitStates::Idle) << "no stun";
  // The AI is paused for a movement of the unit's own too, so an Idle state alone does not mean
  // that the AI is acting.
  EXPECT_EQ(UnitWorld::AI(*unit).state, AIState::Paused);
  dash->done.SetResult();
  EXPECT_TRUE(moved.GetResult());
  EXPECT_EQ(seen, (std::vector<std::string>{"begin", "end, valid no"}));
  EXPECT_TRUE(unit->IsValidTarget());
}
