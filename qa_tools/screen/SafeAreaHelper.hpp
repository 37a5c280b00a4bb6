#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Rect.hpp"
#include "platform/events/Event.hpp"
#include "platform/render/Screen.hpp"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace QATools {

// Keeps a canvas's content (its direct child "SafeArea") inside the screen's safe area. All
// helpers share one list and the last seen screen values; only the first of them watches the
// screen each frame and applies a changed safe area to every helper.
class SafeAreaHelper : public Engine::Behaviour {
 public:
  // Raised when the resolution (or, on phones, the orientation) changes.
  static Engine::Event<>& OnResolutionOrOrientationChanged();

  void ApplySafeArea();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::Canvas* canvas_ = nullptr;
  Engine::RectTransform* content_ = nullptr;
};

}  // namespace QATools
