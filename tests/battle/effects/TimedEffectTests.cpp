/*
 * Checks effects that change a unit's attribute for a limited time, which involves two clocks:
 * that of the modifier on the attribute and that of the announcements made through notifications
 * and events. The modifier works with or without combat, while an effect applied outside combat
 * announces nothing. In combat both run out on the same step, unless the encounter ends first and
 * finishes the announcements early. The expected values rest on a base Power of 10, of which the
 * effects here add or take half.
 */
#include <gtest/gtest.h>

#include "battle/effects/TimedAttributeEffect.hpp"
#include "tests/battle/effects/EffectWorld.hpp"

namespace Vantorel::Testing::Effects {
namespace {

TEST(TimedEffect, InCombatChangesTheAttributeAndAnnouncesAStartAndOneFinishAfterItsDuration) {
  EffectWorld w;
  w.Fight();
  auto buff = Timed(AttributeType::Power, EffectApplicationType::Additive, 0.5f, 1.0f);
  Notifications notifications(*w.target);
  int started = 0;
  int finished = 0;
  // Subscribed before Apply because the start is raised inside that call, with no frame stepped in
  // between. The handlers hold references to the two counters, which therefore have to outlive the
  // frames stepped below.
  buff->OnEffectStarted.Add([&] { ++started; });
  buff->OnEffectFinished.Add([&] { ++finished; });

  buff->Apply(w.caster, w.target);
  EXPECT_FLOAT_EQ(w.Value(*w.target, AttributeType::Power), 15.0f) << "half of the base 10 is added";
  EXPECT_EQ(notifications.seen, std::vector<std::string>{"+buff"});
  EXPECT_EQ(started, 1) << "the configured effect announces its applications too";

  w.world.Host().StepFrames(3, kQuarter);
  EXPECT_EQ(finished, 0);
  w.world.Host().StepFrames(1, kQuarter);
  EXPECT_EQ(notifications.seen, (std::vector<std::string>{"+buff", "-buff"}));
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(w.Value(*w.target, AttributeType::Power), 10.0f) << "the modifier ran out on its own clock";
  // Twice the duration again, to show that the finish does not repeat.
  w.world.Host().StepFrames(8, kQuarter);
  EXPECT_EQ(finished, 1);
}

TEST(TimedEffect, OutsideCombatChangesTheAttributeUntilItsModifierRunsOutWithoutAnnouncing) {
  EffectWorld w;
  auto debuff = Timed(AttributeType::Power, EffectApplicationType::Subtractive, 0.5f, 1.0f);
  Notifications notifications(*w.target);
  debuff->Apply(w.caster, w.target);
  // The amount is a share of the base: 10 - 0.5 * 10 = 5.
  EXPECT_FLOAT_EQ(w.Value(*w.target, AttributeType::Power), 5.0f);
  w.world.Host().StepFrames(4, kQuarter);
  EXPECT_FLOAT_EQ(w.Value(*w.target, AttributeType::Power), 10.0f);
  EXPECT_TRUE(notifications.seen.empty());
}

TEST(TimedEffect, TheEndOfTheEncounterFinishesItOnceAndTheModifierRunsOn) {
  EffectWorld w;
  w.Fight();
  // A duration of 2.0 takes eight steps. The encounter ends after two of them, which leaves six
  // for the modifier.
  auto debuff = Timed(AttributeType::Power, EffectApplicationType::Subtractive, 0.5f, 2.0f);
  Notifications notifications(*w.target);
  debuff->Apply(w.caster, w.target);
  w.world.Host().StepFrames(2, kQuarter);
  w.EndEncounter();
  EXPECT_EQ(notifications.seen, (std::vector<std::string>{"+debuff", "-debuff"}));
  EXPECT_FLOAT_EQ(w.Value(*w.target, AttributeType::Power), 5.0f) << "the modifier stays until it runs out";
  // The original end falls on the sixth of these steps, so both a late second finish and the
  // return to 10 would have happened by the time of the checks.
  w.world.Host().StepFrames(8, kQuarter);
  EXPECT_EQ(notifications.seen.size(), 2u) << "no second finish when the wait would have ended";
  EXPECT_FLOAT_EQ(w.Value(*w.target, AttributeType::Power), 10.0f);
}

TEST(TimedEffect, IsABuffWhenAdditiveAndIsLabelledByTypeAndAttribute) {
  auto buff = Timed(AttributeType::Power, EffectApplicationType::Additive, 0.1f, 1.0f);
  auto debuff = Timed(AttributeType::MoveSpeed, EffectApplicationType::Subtractive, 0.1f, 1.0f);
  // The way of application decides between buff and debuff; the attribute has no part in it.
  EXPECT_TRUE(buff->IsBuffEffect());
  EXPECT_FALSE(debuff->IsBuffEffect());
  EXPECT_EQ(buff->Label(), "AdditivePower");
  EXPECT_EQ(debuff->Label(), "SubtractiveMoveSpeed");
  EXPECT_EQ(buff->ToString(), "TimedAttributeEffect");
  // The duration is read through the concrete type, and the cast is unchecked, so it relies on
  // Timed having made a TimedAttributeEffect. The 1.0 passed in is held as 1000 milliseconds.
  EXPECT_EQ(std::static_pointer_cast<Core::Effects::TimedAttributeEffect>(buff)->durationMilliseconds(), 1000);
}

}  // namespace
}  // namespace Vantorel::Testing::Effects
