#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/effects/EncounterBoundEffect.hpp"
#include "battle/effect_configs/TimedAttributeEffectArgs.hpp"
#include "platform/async/Task.hpp"

namespace Vantorel::Core::Effects {

// A modifier of one attribute for a while: the target's table adds (or takes) modifierValue as
// a fraction of the attribute's base and drops it again after the duration on its own clock.
// In Combat the application also announces its start and, after the duration or at the end of
// the encounter, its finish; outside Combat it changes the attribute without announcing.
class TimedAttributeEffect final : public EncounterBoundEffect {
 public:
  explicit TimedAttributeEffect(TimedAttributeEffectArgs args);

  std::string ToString() const override { return "TimedAttributeEffect"; }
  bool IsBuffEffect() const override;
  // The application type's name followed by the attribute's ("AdditivePower").
  std::string Label() const override;

  Attributes::AttributeType targetAttribute() const { return args_.targetAttributeToEffect; }
  EffectApplicationType valueApplicationType() const { return args_.valueApplicationType; }
  float modifierValue() const { return args_.modifierValue; }
  int32_t durationMilliseconds() const { return durationMilliseconds_; }

 protected:
  void SpecificApply(Entities::Entity* actor,
                     const std::shared_ptr<Attributes::IAttributesController>& actorAttributes,
                     Entities::Entity* target) override;
  std::shared_ptr<Effect> NewApplication() const override;
  void HandleEncounterFinished() override;

 private:
  static Engine::Task<void> Run(std::shared_ptr<TimedAttributeEffect> self);
  void Finish();

  TimedAttributeEffectArgs args_;
  int32_t durationMilliseconds_;
  bool finished_ = false;
};

}  // namespace Vantorel::Core::Effects
