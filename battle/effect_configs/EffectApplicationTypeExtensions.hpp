#pragma once

#include <string>

#include "battle/attributes/EffectApplicationType.hpp"

namespace Vantorel::Core::Effects {

struct EffectApplicationTypeExtensions {
  // Adding to an attribute helps the unit; taking from it does not.
  static bool IsBuff(EffectApplicationType type) { return type == EffectApplicationType::Additive; }
  // The member's name ("Additive"), or the number for a value without one.
  static std::string ToString(EffectApplicationType type);
};

}  // namespace Vantorel::Core::Effects
