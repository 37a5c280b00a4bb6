/*
 * Makes the skeleton asset and the component that plays it known to the given type registry.
 */
#include "platform/animation/AnimationTypes.hpp"

#include "platform/animation/SkeletonAnimation.hpp"
#include "platform/animation/SkeletonData.hpp"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, SkeletonData);
  ENGINE_REGISTER_TYPE(registry, SkeletonAnimation);
}

}  // namespace Engine
