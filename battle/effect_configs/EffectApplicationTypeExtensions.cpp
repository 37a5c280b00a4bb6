/*
 * Turns an application type into text for display, falling back to the decimal number when the
 * value matches no case.
 */
#include "battle/effect_configs/EffectApplicationTypeExtensions.hpp"

namespace Vantorel::Core::Effects {

std::string EffectApplicationTypeExtensions::ToString(EffectApplicationType type) {
  switch (type) {
    case EffectApplicationType::Additive:
      return "Additive";
    case EffectApplicationType::Subtractive:
      return "Subtractive";
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace Vantorel::Core::Effects
