/*
 * Covers effects that do all their work inside Apply, changing health by a base amount plus scaled
 * attributes. Each test builds the args, has the EffectWorld helpers turn them into an effect,
 * applies it and reads health, stage reports or log lines straight afterwards. No test here enters
 * combat or steps a frame, because an instant effect needs neither.
 */
#include <gtest/gtest.h>

#include "battle/effects/AttributeEffect.hpp"
#include "battle/effect_configs/EffectArgs.hpp"
#include "tests/battle/effects/EffectWorld.hpp"

namespace Vantorel::Testing::Effects {
namespace {

using Core::Effects::AbilityActorType;
using Level = RecordingLogger::Level;

TEST(InstantEffect, ScalesItsBaseByTheActorsAttributesAndDamagesThroughArmour) {
  EffectWorld w;
  // For Power the number is the new value, so 10 becomes 20; for HealthCurrent the same call takes
  // a difference.
  w.caster->AttributesController()->ModifyAttribute(AttributeType::Power, 20.0f);
  BoardUnit* armoured = w.world.Spawn("002", Team::Enemies, {2, 0});  // Ironhide: health 500, armour 20
  auto args = Damage(10.0f);
  args.scalingAttributes = {{AbilityActorType::Actor, AttributeType::Power, 1.5f}};
  auto effect = Instant(args);
  Notifications notifications(*armoured);
  // Drops whatever the setup reported, so the single report expected below belongs to the hit.
  w.world.stage->reports.clear();

  effect->Apply(w.caster, armoured);

  ASSERT_EQ(w.world.stage->reports.size(), 1u);
  EXPECT_FLOAT_EQ(w.world.stage->reports[0].increment, 40.0f) << "10 + 1.5 x Power 20 is asked, before armour";
  // Armour 20 against 40 damage takes 40 x (1 - 20 / (2.5 x 40 + 20)).
  EXPECT_NEAR(w.Health(*armoured), 500.0f - 40.0f * (1.0f - 20.0f / 120.0f), 1e-3f);
  EXPECT_TRUE(notifications.seen.empty()) << "an instant effect is neither a buff nor a debuff";
  EXPECT_FALSE(effect->IsBuffEffect());
  EXPECT_EQ(effect->ToString(), "AttributeEffect");
  EXPECT_EQ(effect->Label(), "");
}

TEST(InstantEffect, AddsScaledByTheTargetAndSumsEveryTermInOrder) {
  EffectWorld w;
  // Makes room below the maximum of 100, so that the whole heal can show.
  w.target->AttributesController()->ModifyAttribute(AttributeType::HealthCurrent, -50.0f);
  const float before = w.Health(*w.target);
  Core::Effects::AttributeEffectArgs heal;
  heal.targetAttributeToEffect = AttributeType::HealthCurrent;
  heal.valueApplicationType = EffectApplicationType::Additive;
  heal.baseEffectValue = 1.0f;
  // Power 10 of the caster and health max 100 of the target.
  heal.scalingAttributes = {{AbilityActorType::Actor, AttributeType::Power, 0.5f},
                            {AbilityActorType::Target, AttributeType::HealthMax, 0.1f}};
  Instant(heal)->Apply(w.caster, w.target);
  // The terms are 1, then 0.5 x 10, then 0.1 x 100: a heal of 16 in all.
  EXPECT_NEAR(w.Health(*w.target), before + 1.0f + 5.0f + 10.0f, 1e-3f);
}

TEST(InstantEffect, LeavesInvalidDeadAndAttributeLessTargetsAloneWithALogLine) {
  EffectWorld w;
  auto effect = Instant(Damage(10.0f));
  const std::string targetName = w.target->gameObject().name();

  w.target->SetIsValidTarget(false);
  effect->Apply(w.caster, w.target);
  // Each flag is put back before the next attempt, so every refusal has one cause.
  w.target->SetIsValidTarget(true);
  w.target->SetIsAlive(false);
  effect->Apply(w.caster, w.target);
  w.target->SetIsAlive(true);
  effect->Apply(w.caster, nullptr);

  EXPECT_HEALTH(w.Health(*w.target), 100.0f);
  // The lines stand in the order of the three calls. A null target has no name to print, so its
  // line shows 'DECEASED' where the name would be.
  const std::vector<std::string> expected = {
      "[Effect]Trying to apply effect 'AttributeEffect' to INVALID target '" + targetName + "'",
      "[Effect]Trying to apply effect 'AttributeEffect' to a 'DECEASED'",
      "[Effect]Trying to apply effect 'AttributeEffect' to INVALID target 'DECEASED'"};
  std::vector<std::string> effectLines;
  for (const auto& line : w.LogLines(Level::Log)) {
    // Searching backwards from position 0 can match only at the start of the line, so this keeps
    // lines that begin with the prefix.
    if (line.rfind("[Effect]Trying", 0) == 0) effectLines.push_back(line);
  }
  EXPECT_EQ(effectLines, expected);

  // An actor without an attribute table cannot scale anything.
  effect->Apply(nullptr, std::shared_ptr<Core::Attributes::IAttributesController>(), w.target);
  // The whole error list is compared, which also shows that the three refusals above were logged
  // at a lower level than this one.
  EXPECT_EQ(w.LogLines(Level::Error),
            std::vector<std::string>{
                "[Effect][AttributeEffect] Cannot apply AttributeEffect to non-IHasAttributes implemented object"});
  EXPECT_HEALTH(w.Health(*w.target), 100.0f);
}

TEST(InstantEffect, TellsTheTargetOfEveryHitWithTheEffectsText) {
  EffectWorld w;
  auto effect = Instant(Damage(1.0f));
  int hits = 0;
  w.target->OnEffectHit.Add([&hits] { ++hits; });
  effect->Apply(w.caster, w.target);
  effect->Apply(w.caster, w.target);
  EXPECT_EQ(hits, 2);
  const std::string line = "[Effect]'" + w.caster->gameObject().name() + "' → '" + w.target->gameObject().name() +
                           "': effect 'AttributeEffect'";
  int found = 0;
  // Counts exact matches, since other lines may be logged in between.
  for (const auto& logged : w.LogLines(Level::Log)) found += logged == line ? 1 : 0;
  EXPECT_EQ(found, 2);
}

}  // namespace
}  // namespace Vantorel::Testing::Effects
