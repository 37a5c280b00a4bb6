#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel {

// When an ability entity ends: at its first hit, or after a duration of ticking hit checks.
enum class AbilityLifetimeType : int32_t {
  UntilHit = 100,
  Duration = 200,
};

ENGINE_ENUM_NAMES(AbilityLifetimeType, {AbilityLifetimeType::UntilHit, "UntilHit"}, {AbilityLifetimeType::Duration, "Duration"});

}  // namespace Vantorel
