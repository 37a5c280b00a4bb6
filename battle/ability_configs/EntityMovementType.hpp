#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel {

// How an ability entity moves in each fixed step.
enum class EntityMovementType : int32_t {
  Static = 100,
  CopyTarget = 200,
  ChaseTarget = 300,
  Directional = 400,
};

ENGINE_ENUM_NAMES(EntityMovementType, {EntityMovementType::Static, "Static"}, {EntityMovementType::CopyTarget, "CopyTarget"},
                  {EntityMovementType::ChaseTarget, "ChaseTarget"}, {EntityMovementType::Directional, "Directional"});

}  // namespace Vantorel
