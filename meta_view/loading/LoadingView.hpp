#pragma once

#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/CanvasGroup.hpp"

namespace Vantorel::View::Loading {

// Fades a loading overlay in, linearly over animationDuration seconds of scaled game time, from
// the moment it is created; then holds full opacity. A duration of 0 or less shows it at once.
//   {"$type": "LoadingView", "animationDuration": 0.5, "canvasGroup": {"$id": 2}}
class LoadingView : public Engine::Behaviour {
 public:
  float animationDuration = 0.0f;

  // Set before the object is first active (or by the scene's authoring).
  void SetCanvasGroup(Engine::CanvasGroup* group) { canvasGroup = group; }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;

 private:
  static Engine::Task<void> Animate(Engine::OwnerRef<LoadingView> self, float initialValue, float finalValue);

  Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

}  // namespace Vantorel::View::Loading
