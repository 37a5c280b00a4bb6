#pragma once

#include <cstdint>

namespace Vantorel::Core::Effects {

// Whether an effect adds to an attribute or takes from it.
enum class EffectApplicationType : int32_t {
  Additive = 0,
  Subtractive = 1,
};

}  // namespace Vantorel::Core::Effects
