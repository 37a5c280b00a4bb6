#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Rect.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"

namespace Vantorel::View::Common {

// Fits a canvas's "SafeArea" child to the part of the screen no notch covers, and tells screen
// code when the screen turns or is resized. The state is shared by every canvas that carries
// one: the first helper alive polls the screen each frame for all of them.
class CanvasHelper : public Engine::Behaviour {
 public:
  static inline Engine::Event<> onOrientationChange;
  static inline Engine::Event<> onResolutionChange;
  static bool isLandscape() { return isLandscape_; }

  // The size of the first helper's canvas; of its safe area for GetSafeAreaSize (the first
  // helper that has one), else the canvas size.
  static Engine::Vector2 GetCanvasSize();
  static Engine::Vector2 GetSafeAreaSize();
  static const std::vector<CanvasHelper*>& helpers() { return helpers_; }

  void ApplySafeArea();
  Engine::RectTransform* safeAreaTransform() const { return safeAreaTransform_.Get(); }

  // Back to a fresh start, for tests; the helpers alive stay registered.
  static void ResetScreenState();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static void OrientationChanged();
  static void SafeAreaChanged();
  static void ResolutionChanged();

  static inline bool isLandscape_ = false;
  static inline std::vector<CanvasHelper*> helpers_;
  static inline bool screenChangeVarsInitialized_ = false;
  static inline Engine::ScreenOrientation lastOrientation_ = Engine::ScreenOrientation::Portrait;
  static inline Engine::Vector2 lastResolution_{0, 0};
  static inline Engine::Rect lastSafeArea_{};

  Engine::Ref<Engine::Canvas> canvas_;
  Engine::Ref<Engine::RectTransform> rectTransform_;
  Engine::Ref<Engine::RectTransform> safeAreaTransform_;
};

}  // namespace Vantorel::View::Common
