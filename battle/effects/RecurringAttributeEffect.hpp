#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/AttributeEffect.hpp"
#include "battle/effects/EncounterBoundEffect.hpp"
#include "battle/effect_configs/RecurringAttributeEffectArgs.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel::Core::Entities {
class Entity;
}

namespace Vantorel::Core::Effects {

// Instant attribute changes repeated in ticks, in Combat only: the first tick lands at once,
// then one per tick while the elapsed ticks stay within the duration and the target stays a
// valid target (3 s at 1 tick per second ticks at 0, 1, 2 and 3 s). The end of the encounter
// stops it before its next tick.
class RecurringAttributeEffect final : public EncounterBoundEffect {
 public:
  explicit RecurringAttributeEffect(RecurringAttributeEffectArgs args);

  std::string ToString() const override { return "RecurringAttributeEffect"; }
  // A buff when any tick adds.
  bool IsBuffEffect() const override;
  std::string Label() const override { return {}; }

  int32_t effectDuration() const { return effectDuration_; }
  int32_t tickDuration() const { return tickDuration_; }
  const std::vector<std::shared_ptr<AttributeEffect>>& onTickEffects() const { return onTickEffects_; }
  Entities::Entity* actor() const { return actor_.Get(); }
  Entities::Entity* target() const { return target_.Get(); }

 protected:
  void SpecificApply(Entities::Entity* actor,
                     const std::shared_ptr<Attributes::IAttributesController>& actorAttributes,
                     Entities::Entity* target) override;
  std::shared_ptr<Effect> NewApplication() const override;
  void HandleEncounterFinished() override;

 private:
  RecurringAttributeEffect(const RecurringAttributeEffect& configured, int);
  static Engine::Task<void> Run(std::shared_ptr<RecurringAttributeEffect> self);
  bool TargetIsValid() const;
  void Finish();

  RecurringAttributeEffectArgs args_;
  int32_t effectDuration_;
  int32_t tickDuration_;
  std::vector<std::shared_ptr<AttributeEffect>> onTickEffects_;
  Engine::Ref<Entities::Entity> actor_;
  Engine::Ref<Entities::Entity> target_;
  // The actor's table, so that ticks still scale after the actor has gone.
  std::shared_ptr<Attributes::IAttributesController> actorAttributes_;
  bool finished_ = false;
};

}  // namespace Vantorel::Core::Effects
