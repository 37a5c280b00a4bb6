/*
 * Applies status effects to spawned units, steps the frames by hand and reads back the unit's
 * state, the state and recorded calls of its AI, and the strings that Notifications collects.
 * Fight() has to come before Apply where an effect is expected, since an application outside
 * combat leaves no trace. Notifications is set up before Apply, so that the start string is caught
 * as well as the end string. Frames advance by kQuarter, which makes a duration of 1.0 end on the
 * fourth step.
 */
#include <gtest/gtest.h>

#include "battle/effects/StatusEffect.hpp"
#include "tests/battle/effects/EffectWorld.hpp"

namespace Vantorel::Testing::Effects {
namespace {

using Core::Effects::StatusEffectMovementType;
using Core::Units::UnitStates;
using Core::Units::AI::AIState;

TEST(StatusEffect, AStationaryStunPausesTheAIAndUnpausesItWhenItEnds) {
  EffectWorld w;
  w.Fight();
  auto& ai = Units::UnitWorld::AI(*w.target);
  auto stun = Status(StunConfig(), 1.0f);
  Notifications notifications(*w.target);

  stun->Apply(w.caster, w.target);
  EXPECT_EQ(w.target->CurrentState(), UnitStates::Stun);
  EXPECT_EQ(ai.state, AIState::Paused);
  EXPECT_EQ(notifications.seen, std::vector<std::string>{"+debuff"});

  // Three steps fall short of the duration and the next one reaches it, which ties the end of the
  // stun to one exact frame.
  w.world.Host().StepFrames(3, kQuarter);
  EXPECT_EQ(ai.state, AIState::Paused);
  w.world.Host().StepFrame(kQuarter);
  EXPECT_EQ(w.target->CurrentState(), UnitStates::Idle);
  EXPECT_EQ(ai.state, AIState::Active);
  // The Active state alone would not reveal a second unpause, so the calls are counted too.
  EXPECT_EQ(ai.Count("UnpauseAI"), 1);
  EXPECT_EQ(notifications.seen, (std::vector<std::string>{"+debuff", "-debuff"}));
}

TEST(StatusEffect, TheSameEffectObjectStartsAndFinishesAgainAfterAnEncounterHasEnded) {
  EffectWorld w;
  auto& ai = Units::UnitWorld::AI(*w.target);
  auto stun = Status(StunConfig(), 1.0f);
  Notifications notifications(*w.target);

  // Room 1: the encounter ends during the stun.
  w.Fight();
  stun->Apply(w.caster, w.target);
  w.world.Host().StepFrames(2, kQuarter);
  // Only two of the four steps have passed, so it is the encounter and not the duration that ends
  // the stun here.
  w.EndEncounter();
  EXPECT_EQ(ai.Count("UnpauseAI"), 1) << "the end of the encounter runs the end behaviours";
  w.world.SetState(GameStateNames::RoomVictory);

  // Room 2: the same object again.
  w.Fight();
  stun->Apply(w.caster, w.target);
  EXPECT_EQ(w.target->CurrentState(), UnitStates::Stun);
  EXPECT_EQ(ai.state, AIState::Paused);
  // The second run needs its full four steps; the two spent in room 1 are not counted towards it.
  w.world.Host().StepFrames(4, kQuarter);
  EXPECT_EQ(w.target->CurrentState(), UnitStates::Idle);
  EXPECT_EQ(ai.state, AIState::Active);
  // Exactly two pairs: if the wait of the first run were still going, it would add another
  // "-debuff" during room 2.
  EXPECT_EQ(notifications.seen, (std::vector<std::string>{"+debuff", "-debuff", "+debuff", "-debuff"}));
}

TEST(StatusEffect, OverlappingApplicationsOnTwoUnitsEachEndOnTheirOwnTime) {
  EffectWorld w;
  BoardUnit* other = w.world.Spawn("T01", Team::Enemies, {2, 0});
  w.Fight();
  auto stun = Status(StunConfig(), 1.0f);
  Notifications first(*w.target);
  Notifications second(*other);

  // Counted in steps, the first stun lasts from 0 to 4 and the second from 2 to 6. The checks at 4
  // and 6 would fail if the shared effect object kept one timer or one target for both.
  stun->Apply(w.caster, w.target);
  w.world.Host().StepFrames(2, kQuarter);
  stun->Apply(w.caster, other);
  w.world.Host().StepFrames(2, kQuarter);
  EXPECT_EQ(w.target->CurrentState(), UnitStates::Idle);
  EXPECT_EQ(first.seen, (std::vector<std::string>{"+debuff", "-debuff"}));
  EXPECT_EQ(other->CurrentState(), UnitStates::Stun) << "the first stun's end leaves the second one alone";
  EXPECT_EQ(second.seen, std::vector<std::string>{"+debuff"});
  w.world.Host().StepFrames(2, kQuarter);
  EXPECT_EQ(other->CurrentState(), UnitStates::Idle);
  EXPECT_EQ(second.seen, (std::vector<std::string>{"+debuff", "-debuff"}));
}

TEST(StatusEffect, OutsideCombatDoesNothingAtAll) {
  EffectWorld w;
  auto& ai = Units::UnitWorld::AI(*w.target);
  auto stun = Status(StunConfig(), 1.0f);
  Notifications notifications(*w.target);
  stun->Apply(w.caster, w.target);
  // Eight steps are twice the duration, so a delayed start or end would show up as well.
  w.world.Host().StepFrames(8, kQuarter);
  EXPECT_EQ(w.target->CurrentState(), UnitStates::Idle);
  EXPECT_EQ(ai.Count("PauseAI"), 0);
  EXPECT_TRUE(notifications.seen.empty());
}

TEST(StatusEffect, ANormalStatusLeavesTheAIAloneAndIsABuffAsConfigured) {
  EffectWorld w;
  w.Fight();
  auto& ai = Units::UnitWorld::AI(*w.target);
  auto empower = Status(StunConfig(StatusEffectMovementType::Normal, true), 0.5f);
  Notifications notifications(*w.target);
  empower->Apply(w.caster, w.target);
  // A duration of 0.5 is two steps, so both the start and the end have been announced by now.
  w.world.Host().StepFrames(2, kQuarter);
  EXPECT_EQ(ai.Count("PauseAI"), 0);
  EXPECT_EQ(notifications.seen, (std::vector<std::string>{"+buff", "-buff"}));
}

TEST(StatusEffect, IsNamedByItsLabelAndSettings) {
  auto stun = Status(StunConfig(), 1.5f);
  EXPECT_EQ(stun->Label(), "Stun");
  EXPECT_FALSE(stun->IsBuffEffect());
  EXPECT_EQ(stun->ToString(), "StatusEffect: [Stun]-[isBuff:False][movementType:Stationary]-[duration:1.5]");
  // Without a config the label and settings drop out of the text, and the effect counts as no buff
  // instead of failing. Durations print without trailing zeros, so 1.0 reads as 1.
  auto unset = Status(nullptr, 1.0f);
  EXPECT_EQ(unset->ToString(), "StatusEffect: -[duration:1]");
  EXPECT_FALSE(unset->IsBuffEffect());
}

}  // namespace
}  // namespace Vantorel::Testing::Effects
