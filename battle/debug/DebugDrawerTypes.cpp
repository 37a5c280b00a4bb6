/*
 * Adds the four debug components to a type registry under their class names, so this must run
 * before content that names one of them is loaded.
 */
#include "battle/debug/DebugDrawerTypes.hpp"

#include "battle/debug/DebugCircleDrawer.hpp"
#include "battle/debug/DebugSquareDrawer.hpp"
#include "battle/debug/PositionConstraint.hpp"
#include "battle/debug/SceneObjectLifecycleListener.hpp"

namespace Vantorel::Core::VisualDebug {

void RegisterDebugDrawerTypes(Engine::TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, DebugCircleDrawer);
  ENGINE_REGISTER_TYPE(registry, DebugSquareDrawer);
  ENGINE_REGISTER_TYPE(registry, PositionConstraint);
  ENGINE_REGISTER_TYPE(registry, SceneObjectLifecycleListener);
}

}  // namespace Vantorel::Core::VisualDebug
