#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Engine {

// The skeletal animation's content types: "SkeletonData" assets and the "SkeletonAnimation" component.
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace Engine
