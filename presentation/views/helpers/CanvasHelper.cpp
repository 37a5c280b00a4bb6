/*
 * Maps the screen's safe area onto a child's anchors and watches the screen for all live helpers.
 * Awake enters a helper in a static list and OnDestroy takes it out; only the front entry polls in
 * Update, so a change is handled once however many canvases there are. The last seen screen values
 * are static too, and each handler stores the new ones before it notifies, or the next frame would
 * report the same change again.
 */
#include "presentation/views/helpers/CanvasHelper.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"

namespace Vantorel::View::Common {

namespace {

Engine::Vector2 ScreenSize() {
  return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

bool SameRect(const Engine::Rect& a, const Engine::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

Engine::Vector2 SizeOf(const Engine::RectTransform& rect) {
  Engine::Rect r = rect.rect();
  return {r.width, r.height};
}

}  // namespace

void CanvasHelper::Awake() {
  if (std::find(helpers_.begin(), helpers_.end(), this) == helpers_.end()) helpers_.push_back(this);
  canvas_ = GetComponent<Engine::Canvas>();
  rectTransform_ = GetComponent<Engine::RectTransform>();
  if (Engine::GameObject* child = gameObject().FindChild("SafeArea")) {
    safeAreaTransform_ = child->GetComponent<Engine::RectTransform>();
  }
  // The first helper records the starting screen, so start-up does not count as a change. Later
  // helpers leave the shared values alone, or they could hide a change the front helper has not
  // polled yet.
  if (!screenChangeVarsInitialized_) {
    lastOrientation_ = Engine::Screen::orientation();
    lastResolution_ = ScreenSize();
    lastSafeArea_ = Engine::Screen::safeArea();
    screenChangeVarsInitialized_ = true;
  }
}

void CanvasHelper::Start() { ApplySafeArea(); }

void CanvasHelper::Update() {
  // When the front helper is destroyed, the next in the list takes over the polling.
  if (helpers_.empty() || helpers_.front() != this) return;
  if (Engine::Screen::isMobilePlatform()) {
    if (Engine::Screen::orientation() != lastOrientation_) OrientationChanged();
    if (!SameRect(Engine::Screen::safeArea(), lastSafeArea_)) SafeAreaChanged();
  } else {
    Engine::Vector2 size = ScreenSize();
    if (size.x != lastResolution_.x || size.y != lastResolution_.y) ResolutionChanged();
  }
}

void CanvasHelper::OnDestroy() { std::erase(helpers_, this); }

void CanvasHelper::ApplySafeArea() {
  if (!safeAreaTransform_ || !canvas_) return;
  Engine::Rect s = Engine::Screen::safeArea();
  Engine::Rect pixels = canvas_->pixelRect();
  const float w = pixels.width;
  const float h = pixels.height;
  // Anchors are fractions of the canvas: at 1000 by 2000 pixels, a safe area at (0, 100) sized
  // 1000 by 1800 gives (0, 0.05) and (1, 0.95).
  safeAreaTransform_->SetAnchorMin({s.x / w, s.y / h});
  safeAreaTransform_->SetAnchorMax({(s.x + s.width) / w, (s.y + s.height) / h});
}

void CanvasHelper::OrientationChanged() {
  lastOrientation_ = Engine::Screen::orientation();
  lastResolution_ = ScreenSize();
  isLandscape_ = lastOrientation_ == Engine::ScreenOrientation::LandscapeLeft ||
                 lastOrientation_ == Engine::ScreenOrientation::LandscapeRight;
  onOrientationChange.Invoke();
}

void CanvasHelper::SafeAreaChanged() {
  Engine::Rect area = Engine::Screen::safeArea();
  if (SameRect(area, lastSafeArea_)) return;
  lastSafeArea_ = area;
  // Walks a copy, so the loop stays valid even if the list changes meanwhile.
  for (CanvasHelper* helper : std::vector<CanvasHelper*>(helpers_)) helper->ApplySafeArea();
}

void CanvasHelper::ResolutionChanged() {
  Engine::Vector2 size = ScreenSize();
  if (size.x == lastResolution_.x && size.y == lastResolution_.y) return;
  lastResolution_ = size;
  // Settled before the event, so listeners read the new value. A square screen does not count as
  // landscape.
  isLandscape_ = size.x > size.y;
  onResolutionChange.Invoke();
}

Engine::Vector2 CanvasHelper::GetCanvasSize() {
  if (helpers_.empty() || !helpers_.front()->rectTransform_) return {0, 0};
  return SizeOf(*helpers_.front()->rectTransform_);
}

Engine::Vector2 CanvasHelper::GetSafeAreaSize() {
  for (CanvasHelper* helper : helpers_) {
    if (helper->safeAreaTransform_) return SizeOf(*helper->safeAreaTransform_);
  }
  return GetCanvasSize();
}

// Clearing the flag lets the next Awake record the real screen again.
void CanvasHelper::ResetScreenState() {
  isLandscape_ = false;
  screenChangeVarsInitialized_ = false;
  lastOrientation_ = Engine::ScreenOrientation::Portrait;
  lastResolution_ = {0, 0};
  lastSafeArea_ = {};
}

}  // namespace Vantorel::View::Common
