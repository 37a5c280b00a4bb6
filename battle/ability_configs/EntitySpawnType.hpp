#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel {

// Where an ability entity appears.
enum class EntitySpawnType : int32_t {
  Caster = 100,
  Target = 200,
};

ENGINE_ENUM_NAMES(EntitySpawnType, {EntitySpawnType::Caster, "Caster"}, {EntitySpawnType::Target, "Target"});

}  // namespace Vantorel
