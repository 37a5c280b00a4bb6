/*
 * Takes units through a fight: the game state starts and stops their AI and mana loop, and
 * TryExecuteCurrentAction carries out the current basic action or skill. An action turns the unit
 * to its target, enters Attack or Skill, waits for the hit feedbacks, casts, waits for the
 * completion feedbacks and returns to Idle. Without feedbacks all of that happens within the call.
 * Casts land in RecordedCasts, a record shared between tests, so Duel empties it before each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_core/feedbacks/ManualEventFeedback.hpp"
#include "battle/units/BoardUnit.hpp"
#include "tests/battle/units/RecordingAbility.hpp"
#include "tests/battle/units/UnitWorld.hpp"

using Vantorel::GameStateNames;
using Vantorel::Core::Attributes::AttributeType;
using Vantorel::Core::Units::BoardUnit;
using Vantorel::Core::Units::UnitStates;
using Vantorel::Core::Units::AI::AIState;
using Vantorel::Testing::Units::RecordedCasts;
using Vantorel::Testing::Units::UnitWorld;
using Team = Vantorel::Core::Units::Teams::Teams;

namespace {

float Mana(const BoardUnit& unit) { return unit.ManaController()->CurrentValue(); }

// A Duelist against a Dummy, in the fight, each AI ready to act.
struct Duel {
  // The world comes first because the two spawns below use it; members are built in this order and
  // destroyed in reverse.
  UnitWorld world;
  BoardUnit* duelist = world.Spawn("T02", Team::Player, {0, 0});
  BoardUnit* dummy = world.Spawn("T01", Team::Enemies, {1, 0});

  Duel() {
    // Entering combat readies the AIs and also gives the duelist its first point of mana, so a
    // duel starts at 51.01 and not at 50.01.
    world.SetState(GameStateNames::Combat);
    RecordedCasts().clear();
  }
};

}  // namespace

TEST(BoardUnitFight, CombatSetsUpAndStartsTheAIAndTheEndStatesStopItWithVictory) {
  const GameStateNames endStates[] = {GameStateNames::RoomDefeat, GameStateNames::RoomVictory,
                                      GameStateNames::StageDefeat, GameStateNames::StageVictory};
  // A lost room or stage also puts a living unit in Victory: the state says that the unit
  // outlasted the fight, not which team won. Each end state gets a fresh world, so none starts
  // from the result of another.
  for (GameStateNames end : endStates) {
    SCOPED_TRACE(Engine::EnumToString(end));
    UnitWorld world;
    BoardUnit* unit = world.Spawn("002", Team::Player, {0, 0});
    auto& ai = UnitWorld::AI(*unit);
    world.SetState(GameStateNames::PlayerGridPreparation);
    EXPECT_TRUE(ai.calls.empty()) << "other states leave the AI alone";

    world.SetState(GameStateNames::Combat);
    EXPECT_EQ(ai.calls, (std::vector<std::string>{"SetupAI", "StartAI"}));
    EXPECT_EQ(ai.unit.Get(), unit);
    EXPECT_EQ(ai.agent.Get(), unit->Agent());
    EXPECT_EQ(ai.controller, unit->GetCombatActionController());
    ASSERT_NE(unit->BehaviourGraphContainer(), nullptr) << "the template's graph";
    EXPECT_EQ(ai.graph, unit->BehaviourGraphContainer());
    EXPECT_EQ(ai.extraPairs, 0u);
    EXPECT_EQ(unit->AIState(), AIState::Active);

    world.SetState(end);
    EXPECT_EQ(ai.calls.back(), "StopAI");
    EXPECT_EQ(unit->CurrentState(), UnitStates::Victory);
  }
}

TEST(BoardUnitFight, ManaGrowsAtOnceAndEveryHundredMillisecondsOfGameTimeWhileInCombat) {
  UnitWorld world;
  BoardUnit* unit = world.Spawn("T02", Team::Player, {0, 0});
  // Spending all mana leaves the attribute at its floor of 0.01, to which the gains add.
  constexpr float kFloor = 0.01f;
  EXPECT_NEAR(Mana(*unit), 50.0f + kFloor, 1e-4f) << "initial mana is half the maximum";

  world.SetState(GameStateNames::Combat);
  EXPECT_NEAR(Mana(*unit), 51.0f + kFloor, 1e-4f) << "the first gain comes with the fight";
  world.Host().StepFrames(5);
  EXPECT_NEAR(Mana(*unit), 51.0f + kFloor, 1e-4f);
  world.Host().StepFrame();
  EXPECT_NEAR(Mana(*unit), 52.0f + kFloor, 1e-4f) << "100 ms at 60 frames a second is 6 frames";
  // With the 6 frames before, this makes 60 frames or one second. The 54 frames bring nine more
  // gains, from 52 to 61.
  world.Host().StepFrames(54);
  EXPECT_NEAR(Mana(*unit), 61.0f + kFloor, 1e-4f);

  // Twice the game speed, twice the gains per frame.
  Engine::Time::SetTimeScale(2.0f);
  // 30 frames at double speed are one second of game time, hence ten gains, from 61 to 71.
  world.Host().StepFrames(30);
  Engine::Time::SetTimeScale(1.0f);
  EXPECT_NEAR(Mana(*unit), 71.0f + kFloor, 1e-4f);

  world.SetState(GameStateNames::RoomVictory);
  // One second would have brought ten more gains if the loop were still running.
  world.Host().StepFrames(60);
  EXPECT_NEAR(Mana(*unit), 71.0f + kFloor, 1e-4f) << "the loop ends with the fight";
}

TEST(BoardUnitFight, FullIsJudgedByWholePartsAndAnnouncedOnce) {
  UnitWorld world;
  BoardUnit* unit = world.Spawn("T02", Team::Player, {0, 0});
  int fulfilled = 0;
  unit->OnManaFulfilled.Add([&] { ++fulfilled; });
  auto& mana = *unit->ManaController();
  // ModifyValue takes a change and not a target, so the current value is subtracted to land on
  // 99.5.
  mana.ModifyValue(99.5f - mana.CurrentValue());
  ASSERT_FLOAT_EQ(mana.CurrentValue(), 99.5f);
  EXPECT_FALSE(mana.IsFull()) << "99.5 of 100 is 99 against 100";

  // The gain that comes at once with combat takes the mana from 99.5 to the maximum, which is the
  // moment the event is due.
  world.SetState(GameStateNames::Combat);
  EXPECT_TRUE(mana.IsFull());
  EXPECT_EQ(fulfilled, 1);
  // Half a second covers five gain intervals, and none of them may announce full mana again.
  world.Host().StepFrames(30);
  EXPECT_EQ(fulfilled, 1) << "nothing is gained while full";
}

TEST(BoardUnitFight, AUnitWithoutAManaActionNeverGainsOrSpendsMana) {
  UnitWorld world;
  BoardUnit* dummy = world.Spawn("T01", Team::Player, {0, 0});
  BoardUnit* enemy = world.Spawn("T01", Team::Enemies, {1, 0});
  // Taken before combat, so the gain that other units receive on entering it would show up as a
  // difference.
  const float before = Mana(*dummy);
  world.SetState(GameStateNames::Combat);
  world.Host().StepFrames(30);
  EXPECT_FLOAT_EQ(Mana(*dummy), before) << "no mana loop";

  auto strike = dummy->TryExecuteCurrentAction(enemy);
  ASSERT_TRUE(strike.IsCompleted());
  EXPECT_TRUE(strike.GetResult());
  dummy->AttributesController()->ModifyAttribute(AttributeType::HealthCurrent, -10.0f);
  EXPECT_FLOAT_EQ(Mana(*dummy), before) << "neither a hit given nor one taken";
}

TEST(BoardUnitFight, AnActionWithoutFeedbacksStrikesAndEndsInTheSameFrame) {
  Duel duel;
  std::vector<std::string> seen;
  duel.duelist->OnStateChange.Add([&](UnitStates state) { seen.push_back("state " + Engine::EnumToString(state)); });
  duel.duelist->OnBasicCastAction.Add([&](const auto&) { seen.push_back("cast"); });
  duel.duelist->OnBasicExecutionAction.Add([&](const auto&) {
    // The count is read while the event runs, so the text proves that the ability was cast before
    // the execution was announced.
    seen.push_back("executed after " + std::to_string(RecordedCasts().size()) + " cast");
  });
  duel.duelist->OnDirectionChanged.Add([&](auto direction) { seen.push_back("face " + Engine::EnumToString(direction)); });
  const float manaBefore = Mana(*duel.duelist);

  // No frame is stepped between this call and the checks, so the mana loop can't add to the 10
  // points expected below.
  auto action = duel.duelist->TryExecuteCurrentAction(duel.dummy);
  ASSERT_TRUE(action.IsCompleted());
  EXPECT_TRUE(action.GetResult());
  // The order is the contract: the unit faces its target before it enters Attack, and it returns
  // to Idle only after the execution event.
  EXPECT_EQ(seen, (std::vector<std::string>{"face Left", "state Attack", "cast", "executed after 1 cast", "state Idle"}));
  ASSERT_EQ(RecordedCasts().size(), 1u);
  EXPECT_EQ(RecordedCasts()[0].ability, "strike");
  EXPECT_EQ(RecordedCasts()[0].actor.Get(), duel.duelist);
  EXPECT_EQ(RecordedCasts()[0].target.Get(), duel.dummy);
  EXPECT_FLOAT_EQ(Mana(*duel.duelist), manaBefore + 10.0f) << "a basic action gains the mana per hit";
}

TEST(BoardUnitFight, ASkillNeedsFullManaAndSpendsAllOfIt) {
  Duel duel;
  // The duelist's first action is the basic strike and the next one is the skill. With 51.01 of
  // 100 mana, the attempt below has to be refused.
  duel.duelist->ChangeCurrentCombatActionToNext();
  auto early = duel.duelist->TryExecuteCurrentAction(duel.dummy);
  ASSERT_TRUE(early.IsCompleted());
  EXPECT_FALSE(early.GetResult()) << "the skill waits for full mana";
  EXPECT_TRUE(RecordedCasts().empty());

  duel.duelist->FillMana();
  int spent = 0;
  std::vector<UnitStates> states;
  duel.duelist->OnManaSpent.Add([&] { ++spent; });
  duel.duelist->OnStateChange.Add([&](UnitStates state) { states.push_back(state); });
  int skillEvents = 0;
  duel.duelist->OnSkillCastAction.Add([&](const auto&) { ++skillEvents; });
  duel.duelist->OnSkillExecutionAction.Add([&](const auto&) { ++skillEvents; });
  auto skill = duel.duelist->TryExecuteCurrentAction(duel.dummy);
  ASSERT_TRUE(skill.IsCompleted());
  EXPECT_TRUE(skill.GetResult());
  EXPECT_EQ(spent, 1);
  // One event for the cast and one for the execution.
  EXPECT_EQ(skillEvents, 2);
  // Exactly the floor also shows that a skill, unlike a basic action, earns no mana for its hit.
  EXPECT_FLOAT_EQ(Mana(*duel.duelist), 0.01f) << "all of it, down to the attribute floor";
  EXPECT_EQ(states, (std::vector<UnitStates>{UnitStates::Skill, UnitStates::Idle}));
  ASSERT_EQ(RecordedCasts().size(), 1u);
  EXPECT_EQ(RecordedCasts()[0].ability, "burst");
}

TEST(BoardUnitFight, ActionsAreRefusedForGoneOrInvalidTargetsAndWhenTheAICannotAct) {
  Duel duel;
  auto& ai = UnitWorld::AI(*duel.duelist);
  // Each condition is broken alone and restored before the next, so every refusal has a single
  // cause.
  ai.canAct = false;
  auto cannot = duel.duelist->TryExecuteCurrentAction(duel.dummy);
  EXPECT_FALSE(cannot.GetResult());
  ai.canAct = true;

  duel.dummy->SetIsValidTarget(false);
  auto invalid = duel.duelist->TryExecuteCurrentAction(duel.dummy);
  EXPECT_FALSE(invalid.GetResult());
  duel.dummy->SetIsValidTarget(true);

  auto none = duel.duelist->TryExecuteCurrentAction(nullptr);
  EXPECT_FALSE(none.GetResult());
  EXPECT_TRUE(RecordedCasts().empty());
  EXPECT_EQ(duel.duelist->CurrentState(), UnitStates::Idle) << "nothing changed";
}

TEST(BoardUnitFight, TheViewsHoldTheStrikeUntilTheHitFrameAndTheEndUntilTheAnimationEnds) {
  Duel duel;
  FeedbackSystem::ManualEventFeedback hitFrame;
  FeedbackSystem::ManualEventFeedback animationEnd;
  // The first runner holds back the strike and the second the end of the action. Each waits until
  // its feedback is told to continue.
  duel.duelist->CombatActionHitFeedbackRunner.Subscribe(hitFrame);
  duel.duelist->CombatActionCompleteFeedbackRunner.Subscribe(animationEnd);

  auto action = duel.duelist->TryExecuteCurrentAction(duel.dummy);
  duel.world.Host().StepFrames(3);
  EXPECT_FALSE(action.IsCompleted());
  EXPECT_TRUE(RecordedCasts().empty()) << "no strike before the hit frame";
  EXPECT_EQ(duel.duelist->CurrentState(), UnitStates::Attack);

  // One frame is stepped after Continue so that the waiting action can resume before the checks.
  hitFrame.Continue();
  duel.world.Host().StepFrame();
  EXPECT_EQ(RecordedCasts().size(), 1u);
  EXPECT_FALSE(action.IsCompleted()) << "the unit waits for the end of the animation";
  EXPECT_EQ(duel.duelist->CurrentState(), UnitStates::Attack);

  animationEnd.Continue();
  duel.world.Host().StepFrame();
  ASSERT_TRUE(action.IsCompleted());
  EXPECT_TRUE(action.GetResult());
  EXPECT_EQ(duel.duelist->CurrentState(), UnitStates::Idle);
  // The feedbacks are declared after the duel and so are destroyed before it. Unsubscribing makes
  // sure the runner lets go of them first.
  duel.duelist->CombatActionHitFeedbackRunner.Unsubscribe(hitFrame);
  duel.duelist->CombatActionCompleteFeedbackRunner.Unsubscribe(animationEnd);
}

TEST(BoardUnitFight, AnActionCaughtByTheEndOfTheFightDoesNotStrikeAndTheUnitEndsInVictory) {
  Duel duel;
  FeedbackSystem::ManualEventFeedback hitFrame;
  duel.duelist->CombatActionHitFeedbackRunner.Subscribe(hitFrame);
  auto action = duel.duelist->TryExecuteCurrentAction(duel.dummy);
  duel.world.Host().StepFrame();
  // The fight ends while the action still waits for its hit frame, and the unit changes to Victory
  // at once without waiting for it.
  duel.world.SetState(GameStateNames::RoomVictory);
  EXPECT_EQ(duel.duelist->CurrentState(), UnitStates::Victory);

  hitFrame.Continue();
  duel.world.Host().StepFrames(2);
  ASSERT_TRUE(action.IsCompleted());
  // The result is true although nothing was cast, so a caller must not take it as proof of a
  // strike.
  EXPECT_TRUE(action.GetResult());
  EXPECT_TRUE(RecordedCasts().empty()) << "no strike outside the fight";
  // The usual return to Idle at the end of an action must not overwrite Victory.
  EXPECT_EQ(duel.duelist->CurrentState(), UnitStates::Victory);
  duel.duelist->CombatActionHitFeedbackRunner.Unsubscribe(hitFrame);
}

TEST(BoardUnitFight, DamageAndHealingAreAnnouncedAndAHitGivesManaWhenHit) {
  UnitWorld world;
  BoardUnit* unit = world.Spawn("T02", Team::Player, {0, 0});
  std::vector<float> damaged, healed;
  unit->OnDamaged.Add([&](float change) { damaged.push_back(change); });
  unit->OnHealed.Add([&](float change) { healed.push_back(change); });
  auto& attributes = *unit->AttributesController();
  const float mana = Mana(*unit);

  attributes.ModifyAttribute(AttributeType::HealthCurrent, -40.0f);
  ASSERT_EQ(damaged.size(), 1u);
  // Only the sign is checked, since armour takes a little off the 40 points of damage.
  EXPECT_LT(damaged[0], 0.0f);
  // The unit is not in combat here, so no mana loop runs and the 5 points come from being hit
  // alone.
  EXPECT_FLOAT_EQ(Mana(*unit), mana + 5.0f);
  attributes.ModifyAttribute(AttributeType::HealthCurrent, 15.0f);
  ASSERT_EQ(healed.size(), 1u);
  // Healing arrives in full, without the reduction that damage gets, and 15 fits within the
  // roughly 40 points lost.
  EXPECT_NEAR(healed[0], 15.0f, 1e-4f);
  attributes.ModifyAttribute(AttributeType::Power, 99.0f);
  EXPECT_EQ(damaged.size(), 1u) << "only current health counts";
  EXPECT_EQ(healed.size(), 1u);
}
