#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/effects/EncounterBoundEffect.hpp"
#include "battle/effect_configs/StatusEffectArgs.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel::Core::Effects {

// A labelled status on the target for a while, in Combat only. A Stationary status holds a
// board unit: its AI is paused (the unit shows Stun) at the start and unpaused (Idle) at the
// end, whether the duration ran out or the encounter ended.
class StatusEffect final : public EncounterBoundEffect {
 public:
  explicit StatusEffect(StatusEffectArgs args);

  // "StatusEffect: " followed by the settings' text.
  std::string ToString() const override;
  bool IsBuffEffect() const override { return config().isBuff; }
  // The status label's name ("Stun").
  std::string Label() const override { return config().LabelName(); }

  const StatusEffectArgs& args() const { return args_; }
  int32_t effectDuration() const { return effectDuration_; }
  Entities::Entity* actor() const { return actor_.Get(); }
  Entities::Entity* target() const { return target_.Get(); }

 protected:
  void SpecificApply(Entities::Entity* actor,
                     const std::shared_ptr<Attributes::IAttributesController>& actorAttributes,
                     Entities::Entity* target) override;
  std::shared_ptr<Effect> NewApplication() const override;
  void HandleEncounterFinished() override;

 private:
  static Engine::Task<void> Run(std::shared_ptr<StatusEffect> self);
  const StatusEffectConfig& config() const;
  void BeginBehaviours();
  void EndBehaviours();

  StatusEffectArgs args_;
  int32_t effectDuration_;
  Engine::Ref<Entities::Entity> actor_;
  Engine::Ref<Entities::Entity> target_;
  bool began_ = false;
  bool ended_ = false;
};

}  // namespace Vantorel::Core::Effects
