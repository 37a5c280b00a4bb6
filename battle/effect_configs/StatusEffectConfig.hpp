#pragma once

#include <string>

#include "battle/effect_configs/StatusEffectLabelEnum.hpp"
#include "battle/effect_configs/StatusEffectMovementType.hpp"
#include "platform/content/Asset.hpp"

namespace Vantorel::Core::Effects {

// A designer-named status (a stun, a fear...): its label, whether it helps the unit and whether
// it holds the unit in place.
class StatusEffectConfig : public Engine::Asset {
 public:
  StatusEffectLabelEnum statusEffectLabel = StatusEffectLabelEnum::Unset;
  bool isBuff = false;
  StatusEffectMovementType movementType = StatusEffectMovementType::Normal;

  // The label's name ("Stun").
  std::string LabelName() const;
  // "[Stun]-[isBuff:False][movementType:Stationary]".
  std::string ToString() const;

  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel::Core::Effects
