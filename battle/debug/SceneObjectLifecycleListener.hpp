#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel::Core::VisualDebug {

// Tells others when its object is destroyed, enabled or disabled.
class SceneObjectLifecycleListener final : public Engine::Behaviour {
 public:
  Engine::Event<> DestroyedEvent;
  Engine::Event<> EnabledEvent;
  Engine::Event<> DisabledEvent;

 protected:
  void OnEnable() override { EnabledEvent.Invoke(); }
  void OnDisable() override { DisabledEvent.Invoke(); }
  void OnDestroy() override { DestroyedEvent.Invoke(); }
};

}  // namespace Vantorel::Core::VisualDebug
