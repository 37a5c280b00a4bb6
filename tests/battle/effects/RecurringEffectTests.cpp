/*
 * Covers effects that keep hitting after Apply, at intervals of game time, and then report their
 * finish. A test usually enters Combat with Fight, subscribes Notifications before Apply so that
 * the immediate start is not missed, then steps quarter-second frames and reads health. An effect
 * may end by running its course, by its target becoming invalid or by the encounter ending, and
 * each way must give exactly one finish.
 */
#include <gtest/gtest.h>

#include "battle/effects/RecurringAttributeEffect.hpp"
#include "tests/battle/effects/EffectWorld.hpp"

namespace Vantorel::Testing::Effects {
namespace {

// The game time (in quarter-second frames after the application) at which each tick landed.
std::vector<int> TickFrames(EffectWorld& w, int frames) {
  // A tick is recognised by a drop in health, so this suits damaging effects only, and two ticks
  // in one frame would count as one. A tick that landed during Apply is already in the starting
  // value and is not listed.
  std::vector<int> ticks;
  float last = w.Health(*w.target);
  for (int frame = 0; frame <= frames; ++frame) {
    // Frame 0 compares the starting health with itself, so recorded frames begin at 1.
    if (frame > 0) w.world.Host().StepFrame(kQuarter);
    const float now = w.Health(*w.target);
    if (now < last) ticks.push_back(frame);
    last = now;
  }
  return ticks;
}

TEST(RecurringEffect, ThreeSecondsAtOneTickASecondTicksFourTimesThenFinishes) {
  EffectWorld w;
  w.Fight();
  auto bleed = Recurring(3.0f, 1.0f, {Damage(1.0f)});
  Notifications notifications(*w.target);
  const float before = w.Health(*w.target);
  bleed->Apply(w.caster, w.target);
  EXPECT_HEALTH(w.Health(*w.target), before - 1.0f) << "the first tick lands at once";
  EXPECT_EQ(notifications.seen.front(), "+debuff");
  // Ticks at 1, 2 and 3 s after the first; the finish after the wait that follows the last.
  std::vector<int> later = TickFrames(w, 20);
  // One second is four frames of 0.25 s. With the tick at once, 3 s at one tick a second makes 3 +
  // 1 = 4 ticks.
  EXPECT_EQ(later, (std::vector<int>{4, 8, 12}));
  EXPECT_HEALTH(w.Health(*w.target), before - 4.0f);
  int finishes = 0;
  for (const auto& seen : notifications.seen) finishes += seen == "-debuff" ? 1 : 0;
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(notifications.seen.back(), "-debuff");
}

TEST(RecurringEffect, TickLengthIsTruncatedMilliseconds) {
  struct Case {
    float ticksPerSecond;
    int tickMilliseconds;
  };
  // The length is 1000 divided by the rate with the fraction dropped: 1000 / 3 is 333.33 and
  // becomes 333.
  for (Case c : {Case{4.0f, 250}, Case{3.0f, 333}, Case{1.0f, 1000}, Case{0.5f, 2000}}) {
    auto effect = std::static_pointer_cast<Core::Effects::RecurringAttributeEffect>(Recurring(3.0f, c.ticksPerSecond, {}));
    EXPECT_EQ(effect->tickDuration(), c.tickMilliseconds) << c.ticksPerSecond;
    EXPECT_EQ(effect->effectDuration(), 3000);
  }
}

TEST(RecurringEffect, ARateOfZeroOrLessTicksOnceAndStillFinishes) {
  // Neither rate gives a usable interval, so only the tick at once lands, taking 100 to 99, and
  // the start still gets its matching finish.
  for (float rate : {0.0f, -2.0f}) {
    SCOPED_TRACE(rate);
    EffectWorld w;
    w.Fight();
    auto effect = Recurring(1.0f, rate, {Damage(1.0f)});
    Notifications notifications(*w.target);
    effect->Apply(w.caster, w.target);
    std::vector<int> later = TickFrames(w, 12);
    EXPECT_TRUE(later.empty());
    EXPECT_HEALTH(w.Health(*w.target), 99.0f);
    EXPECT_EQ(notifications.seen, (std::vector<std::string>{"+debuff", "-debuff"}));
  }
}

TEST(RecurringEffect, StopsBeforeItsNextTickOnceTheTargetIsNoLongerValidThenFinishes) {
  EffectWorld w;
  w.Fight();
  auto bleed = Recurring(3.0f, 1.0f, {Damage(1.0f)});
  Notifications notifications(*w.target);
  bleed->Apply(w.caster, w.target);
  w.world.Host().StepFrames(4, kQuarter);
  EXPECT_HEALTH(w.Health(*w.target), 98.0f);
  // Two ticks have landed by now, at 0 s and 1 s. The one due at 2 s finds the target invalid and
  // ends the effect, so the finish is seen without waiting for the full 3 s.
  w.target->SetIsValidTarget(false);
  w.world.Host().StepFrames(4, kQuarter);
  EXPECT_HEALTH(w.Health(*w.target), 98.0f);
  EXPECT_EQ(notifications.seen, (std::vector<std::string>{"+debuff", "-debuff"}));
}

TEST(RecurringEffect, TheEndOfTheEncounterStopsTheTicksAndFinishesOnce) {
  EffectWorld w;
  w.Fight();
  auto bleed = Recurring(3.0f, 1.0f, {Damage(1.0f)});
  Notifications notifications(*w.target);
  bleed->Apply(w.caster, w.target);
  // Half a second in, the effect is between its first tick and its second.
  w.world.Host().StepFrames(2, kQuarter);
  w.EndEncounter();
  // Five seconds, well past the effect's 3 s, so a leftover tick or a second finish would show.
  w.world.Host().StepFrames(20, kQuarter);
  EXPECT_HEALTH(w.Health(*w.target), 99.0f);
  EXPECT_EQ(notifications.seen, (std::vector<std::string>{"+debuff", "-debuff"}));
}

TEST(RecurringEffect, OutsideCombatAppliesNothing) {
  EffectWorld w;
  // Without Fight the world is not in Combat, and then even the immediate tick and the start
  // notification are withheld.
  auto bleed = Recurring(3.0f, 1.0f, {Damage(1.0f)});
  Notifications notifications(*w.target);
  bleed->Apply(w.caster, w.target);
  w.world.Host().StepFrames(20, kQuarter);
  EXPECT_HEALTH(w.Health(*w.target), 100.0f);
  EXPECT_TRUE(notifications.seen.empty());
}

TEST(RecurringEffect, TicksGoOnScalingByTheCastersTableAfterTheCasterHasGone) {
  EffectWorld w;
  w.Fight();
  Core::Effects::AttributeEffectArgs scaled = Damage(0.0f);
  scaled.scalingAttributes = {{Core::Effects::AbilityActorType::Actor, AttributeType::Power, 0.1f}};  // 1 a tick
  auto bleed = Recurring(2.0f, 1.0f, {scaled});
  bleed->Apply(w.caster, w.target);
  // The first tick has landed by now; the later ones must still find Power 10. Do not use w.caster
  // after this line.
  Engine::Object::Destroy(&w.caster->gameObject());
  w.world.Host().StepFrames(12, kQuarter);
  // Ticks at 0, 1 and 2 s take 1 each, so 3 are gone.
  EXPECT_HEALTH(w.Health(*w.target), 97.0f);
  for (const auto& line : w.LogLines(RecordingLogger::Level::Error)) {
    EXPECT_EQ(line.find("[Effect]"), std::string::npos) << line;
  }
}

TEST(RecurringEffect, IsABuffWhenAnyTickAdds) {
  Core::Effects::AttributeEffectArgs heal = Damage(1.0f);
  heal.valueApplicationType = EffectApplicationType::Additive;
  EXPECT_FALSE(Recurring(1.0f, 1.0f, {Damage(1.0f)})->IsBuffEffect());
  // One additive tick is enough, even next to a damaging one.
  EXPECT_TRUE(Recurring(1.0f, 1.0f, {Damage(1.0f), heal})->IsBuffEffect());
  EXPECT_EQ(Recurring(1.0f, 1.0f, {})->ToString(), "RecurringAttributeEffect");
}

}  // namespace
}  // namespace Vantorel::Testing::Effects
