#pragma once

#include <cstdint>

#include "app_core/constants/GameConstants.hpp"
#include "battle/attributes/AttributeChangeResult.hpp"
#include "battle/attributes/AttributeType.hpp"
#include "battle/attributes/EffectApplicationType.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel::Core::Attributes {

// The lowest number an attribute reads as.
inline constexpr float AttributeMinValue = Constants::GameConstants::Gameplay::AttributeMinValue;

// A unit's attribute table. Reads never go below 0.01; every change is announced.
class IAttributesController {
 public:
  using AttributeChangedEvent = Engine::Event<const AttributeChangeResult&>;

  virtual ~IAttributesController() = default;

  // A compound attribute changes its current value by `value` (damage to HealthCurrent goes
  // through armour); a simple attribute gets `value` as its new base.
  virtual void ModifyAttribute(AttributeType attributeType, float value) = 0;
  // Adds (or, for Subtractive, subtracts) `value` as a fraction of the attribute's base, for
  // millisecondsDuration of game time when that is above 0, else until modifiers are cleared.
  virtual void AddAttributeModifier(AttributeType attributeType, Effects::EffectApplicationType effectApplicationType,
                                    float value, int32_t millisecondsDuration, int32_t priority) = 0;
  virtual float GetAttributeValue(AttributeType attributeType) const = 0;
  virtual float GetAttributeBaseValue(AttributeType attributeType) const = 0;
  virtual float GetCompoundAttributeMaxValue(AttributeType attributeType) const = 0;
  // The table holds the attribute as a current value under a maximum; asking logs nothing.
  virtual bool HasCompoundAttribute(AttributeType attributeType) const = 0;
  virtual void ClearModifiers() = 0;
  virtual AttributeChangedEvent& OnAttributeChanged() = 0;
};

}  // namespace Vantorel::Core::Attributes
