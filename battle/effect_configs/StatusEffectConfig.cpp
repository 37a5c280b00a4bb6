/*
 * Builds the readable text of a status, with the configuration's part nested inside that of the
 * arguments.
 */
#include "battle/effect_configs/StatusEffectConfig.hpp"

#include "battle/effect_configs/StatusEffectArgs.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel::Core::Effects {

std::string StatusEffectConfig::LabelName() const { return Engine::EnumToString(statusEffectLabel); }

std::string StatusEffectConfig::ToString() const {
  return Engine::Format("[{0}]-[isBuff:{1}][movementType:{2}]", LabelName(), isBuff, movementType);
}

std::string StatusEffectArgs::ToString() const {
  // With no configuration the first part is empty, giving "-[duration:1]" for one second.
  return Engine::Format("{0}-[duration:{1}]", statusEffect ? statusEffect->ToString() : std::string(), duration);
}

}  // namespace Vantorel::Core::Effects
