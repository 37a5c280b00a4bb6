#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Effects {

// Whose attribute table a scaling entry reads: the one who applies the effect or the one hit.
enum class AbilityActorType : int32_t {
  Actor = 100,
  Target = 200,
};

ENGINE_ENUM_NAMES(AbilityActorType, {AbilityActorType::Actor, "Actor"}, {AbilityActorType::Target, "Target"});

}  // namespace Vantorel::Core::Effects
