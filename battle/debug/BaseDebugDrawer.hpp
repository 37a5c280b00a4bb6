#pragma once

#include "app_core/display/RgbaColor.hpp"
#include "battle/debug/PositionConstraint.hpp"
#include "battle/debug/SceneObjectLifecycleListener.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"

namespace Engine {
class FieldReader;
}

namespace Vantorel::Core::VisualDebug {

// Outlines a hit area for a developer watching the battle: it follows a transform through its
// position constraint and, once the followed object is gone, lingers for a while before it
// destroys itself. Drawing is a no-op here: there is no editor scene view to draw into.
class BaseDebugDrawer : public Engine::Behaviour {
 public:
  RgbaColor color{1.0f, 0.0f, 1.0f, 1.0f};
  Engine::Ref<PositionConstraint> positionConstraint;
  bool canDraw = true;
  Engine::Ref<SceneObjectLifecycleListener> lifecycleListener;
  float secondsToKeepAfterDestroy = 0.0f;

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  // Takes the position constraint on the same object when none was set.
  void Awake() override;
  void OnDestroy() override;

  // Listens to the object of the constraint's first source: its destruction starts this
  // drawer's, its enabling and disabling switch drawing on and off.
  void SetupLifecycleListener();

 private:
  void StartDestruction();
  void Unsubscribe();
};

}  // namespace Vantorel::Core::VisualDebug
