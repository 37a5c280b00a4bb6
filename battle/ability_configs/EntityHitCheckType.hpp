#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel {

// How an ability entity finds what it hits: the distance to the original target, or every collider it overlaps.
enum class EntityHitCheckType : int32_t {
  Distance = 100,
  Collision = 200,
};

ENGINE_ENUM_NAMES(EntityHitCheckType, {EntityHitCheckType::Distance, "Distance"}, {EntityHitCheckType::Collision, "Collision"});

}  // namespace Vantorel
