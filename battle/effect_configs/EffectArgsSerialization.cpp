// Reading the effect settings designers write inside ability configurations.
#include "app_core/logger/GameLogTags.hpp"
#include "battle/effect_configs/AttributeEffectArgs.hpp"
#include "battle/effect_configs/EffectScalingAttribute.hpp"
#include "battle/effect_configs/RecurringAttributeEffectArgs.hpp"
#include "battle/effect_configs/StatusEffectArgs.hpp"
#include "battle/effect_configs/TimedAttributeEffectArgs.hpp"
#include "battle/effect_configs/detail/ConfigCheck.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel::Core::Effects {

namespace {
// One log tag for all the readers below, the same one EffectArgs reports under.
constexpr const char* kTag = BrannicGames::GameLogTags::EFFECT;
}

void EffectScalingAttribute::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("attributeOwner", attributeOwner);
  fields.Read("attribute", attribute);
  fields.Read("scalingValue", scalingValue);
}

// Values are taken as written, with no range check. A negative baseEffectValue therefore reverses
// the direction: -5 with Subtractive ends up adding 5.
void AttributeEffectArgs::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("targetAttributeToEffect", targetAttributeToEffect);
  fields.Read("valueApplicationType", valueApplicationType);
  fields.Read("baseEffectValue", baseEffectValue);
  // The order of the entries is kept in use: AttributeEffect sums them one after another, and
  // float sums can depend on order.
  fields.Read("scalingAttributes", scalingAttributes);
}

void TimedAttributeEffectArgs::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("targetAttributeToEffect", targetAttributeToEffect);
  fields.Read("valueApplicationType", valueApplicationType);
  fields.Read("modifierValue", modifierValue);
  // Goes through ReadSeconds rather than Read, so a duration of -2 is reported and becomes 0.
  Detail::ReadSeconds(kTag, fields, "duration", duration);
}

void RecurringAttributeEffectArgs::Deserialize(const Engine::FieldReader& fields) {
  Detail::ReadSeconds(kTag, fields, "duration", duration);
  // Not checked here. EffectArgs::Deserialize judges the rate, because it knows whether this block
  // belongs to the chosen kind and stays quiet about an unused one.
  fields.Read("ticksPerSecond", ticksPerSecond);
  fields.Read("onTickEffects", onTickEffects);
}

void StatusEffectArgs::Deserialize(const Engine::FieldReader& fields) {
  // May remain null; EffectArgs::Deserialize reports that for a status effect, and
  // StatusEffectArgs::ToString copes with it.
  fields.Read("statusEffect", statusEffect);
  Detail::ReadSeconds(kTag, fields, "duration", duration);
}

void StatusEffectConfig::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("statusEffectLabel", statusEffectLabel);
  fields.Read("isBuff", isBuff);
  fields.Read("movementType", movementType);
  // An enum with a fixed underlying type can hold any int32_t, so a number such as 5 from content
  // could get past the read and match neither movement. A new enumerator must be added to this
  // test, or it will be turned into Normal.
  if (movementType != StatusEffectMovementType::Normal && movementType != StatusEffectMovementType::Stationary) {
    Detail::ReportConfigError(kTag, fields,
                              Engine::Format("'movementType' {0} is not a status movement; using Normal",
                                             static_cast<int>(movementType)));
    // Replaced after the report, so that the message still shows the number found in the content.
    movementType = StatusEffectMovementType::Normal;
  }
}

}  // namespace Vantorel::Core::Effects
