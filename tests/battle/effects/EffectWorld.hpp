#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/effect_configs/EffectArgs.hpp"
#include "battle/effects/Effect.hpp"
#include "battle/effects/EffectFactory.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/BoardUnitEffectsController.hpp"
#include "tests/battle/units/UnitWorld.hpp"

// The dummies have no armour, which reads as 0.01 and so takes a few thousandths off each hit.
#define EXPECT_HEALTH(actual, expected) EXPECT_NEAR(actual, expected, 0.05f)

namespace Vantorel::Testing::Effects {

using Core::Attributes::AttributeType;
using Core::Effects::EffectApplicationType;
using Core::Units::BoardUnit;
using Team = Core::Units::Teams::Teams;

// Frames of a quarter second: sums of them are exact, so a delay ends on a known frame.
constexpr double kQuarter = 0.25;

// What one unit's buff and debuff notifications reported, in order: "+buff", "-buff",
// "+debuff", "-debuff".
struct Notifications {
  explicit Notifications(BoardUnit& unit) {
    auto& effects = unit.EffectsController();
    effects.OnBuffStarted.Add([this](Core::Effects::Effect&) { seen.push_back("+buff"); });
    effects.OnBuffFinished.Add([this](Core::Effects::Effect&) { seen.push_back("-buff"); });
    effects.OnDebuffStarted.Add([this](Core::Effects::Effect&) { seen.push_back("+debuff"); });
    effects.OnDebuffFinished.Add([this](Core::Effects::Effect&) { seen.push_back("-debuff"); });
  }
  std::vector<std::string> seen;
};

// Two dummies (health 100, power 10, no armour) facing each other, with the stage service's
// end of the encounter at hand.
struct EffectWorld {
  Units::UnitWorld world;
  BoardUnit* caster = world.Spawn("T01", Team::Player, {0, 0});
  BoardUnit* target = world.Spawn("T01", Team::Enemies, {1, 0});

  void Fight() { world.SetState(GameStateNames::Combat); }
  void EndEncounter() { world.stage->onEncounterFinished.Invoke(); }
  void Step(int frames) { world.Host().StepFrames(frames); }
  float Health(const BoardUnit& unit) const {
    return unit.AttributesController()->GetAttributeValue(AttributeType::HealthCurrent);
  }
  float Value(const BoardUnit& unit, AttributeType type) const {
    return unit.AttributesController()->GetAttributeValue(type);
  }
  std::vector<std::string> LogLines(RecordingLogger::Level level) const { return world.logger->Lines(level); }
};

// The effect the args make. Tests without a world make effects too, so the factory the game
// installs with its types at start-up is installed here.
inline std::shared_ptr<Core::Effects::Effect> Made(const Core::Effects::EffectArgs& effect) {
  Core::Effects::EffectFactory::Install();
  return effect.GetEffect();
}

inline Core::Effects::AttributeEffectArgs Damage(float base) {
  Core::Effects::AttributeEffectArgs args;
  args.targetAttributeToEffect = AttributeType::HealthCurrent;
  args.valueApplicationType = EffectApplicationType::Subtractive;
  args.baseEffectValue = base;
  return args;
}

inline std::shared_ptr<Core::Effects::Effect> Instant(Core::Effects::AttributeEffectArgs args) {
  Core::Effects::EffectArgs effect;
  effect.effectType = Core::Effects::EffectType::AttributeEffect;
  effect.attributeEffectArgs = std::move(args);
  return Made(effect);
}

inline std::shared_ptr<Core::Effects::Effect> Timed(AttributeType attribute, EffectApplicationType type, float fraction,
                                                   float seconds) {
  Core::Effects::EffectArgs effect;
  effect.effectType = Core::Effects::EffectType::TimedAttributeEffect;
  effect.timedAttributeEffectArgs = {attribute, type, fraction, seconds};
  return Made(effect);
}

inline std::shared_ptr<Core::Effects::Effect> Recurring(float seconds, float ticksPerSecond,
                                                       std::vector<Core::Effects::AttributeEffectArgs> ticks) {
  Core::Effects::EffectArgs effect;
  effect.effectType = Core::Effects::EffectType::RecurringAttributeEffect;
  effect.recurringAttributeEffectArgs = {seconds, ticksPerSecond, std::move(ticks)};
  return Made(effect);
}

inline std::shared_ptr<Core::Effects::StatusEffectConfig> StunConfig(
    Core::Effects::StatusEffectMovementType movement = Core::Effects::StatusEffectMovementType::Stationary,
    bool isBuff = false) {
  auto config = std::make_shared<Core::Effects::StatusEffectConfig>();
  config->statusEffectLabel = Core::Effects::StatusEffectLabelEnum::Stun;
  config->movementType = movement;
  config->isBuff = isBuff;
  return config;
}

inline std::shared_ptr<Core::Effects::Effect> Status(std::shared_ptr<Core::Effects::StatusEffectConfig> config,
                                                    float seconds) {
  Core::Effects::EffectArgs effect;
  effect.effectType = Core::Effects::EffectType::StatusEffect;
  effect.statusEffectArgs.statusEffect = std::move(config);
  effect.statusEffectArgs.duration = seconds;
  return Made(effect);
}

}  // namespace Vantorel::Testing::Effects
