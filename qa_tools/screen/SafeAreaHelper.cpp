/*
 * Fits each helper's content to the safe area by setting its anchors as fractions of the canvas.
 * Awake joins the shared list and applies the recorded area; afterwards the list's first helper
 * compares the screen with the shared values each frame, updates them, and applies the area or
 * raises the event.
 */
#include "qa_tools/screen/SafeAreaHelper.hpp"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"

namespace QATools {
namespace {

struct Shared {
  std::vector<SafeAreaHelper*> helpers;
  Engine::ScreenOrientation orientation = Engine::ScreenOrientation::LandscapeLeft;
  int width = 0, height = 0;
  Engine::Rect safeArea;
  bool taken = false;
};

Shared& State() {
  static Shared shared;
  return shared;
}

}  // namespace

Engine::Event<>& SafeAreaHelper::OnResolutionOrOrientationChanged() {
  static Engine::Event<> event;
  return event;
}

void SafeAreaHelper::Awake() {
  Shared& shared = State();
  // Keeps a helper from being listed twice should Awake run again.
  if (std::find(shared.helpers.begin(), shared.helpers.end(), this) == shared.helpers.end())
    shared.helpers.push_back(this);
  canvas_ = GetComponent<Engine::Canvas>();
  content_ = nullptr;
  for (int i = 0; i < transform().childCount(); ++i) {
    Engine::Transform* child = transform().GetChild(i);
    if (child->gameObject().name() == "SafeArea") {
      content_ = child->gameObject().GetComponent<Engine::RectTransform>();
      break;
    }
  }
  // Only the first helper to wake records the screen; later ones must not overwrite values that
  // Update has yet to compare.
  if (!shared.taken) {
    shared.taken = true;
    shared.orientation = Engine::Screen::orientation();
    shared.width = Engine::Screen::width();
    shared.height = Engine::Screen::height();
    shared.safeArea = Engine::Screen::safeArea();
  }
  ApplySafeArea();
}

void SafeAreaHelper::ApplySafeArea() {
  if (!content_ || !canvas_) return;
  const Engine::Rect canvas = canvas_->pixelRect();
  // Avoids dividing by zero while the canvas has no size.
  if (canvas.width <= 0 || canvas.height <= 0) return;
  const Engine::Rect safe = State().safeArea;
  // On a canvas 1000 wide, a safe area from x 50 with width 900 gives anchors 0.05 and 0.95.
  content_->SetAnchorMin({safe.x / canvas.width, safe.y / canvas.height});
  content_->SetAnchorMax({(safe.x + safe.width) / canvas.width, (safe.y + safe.height) / canvas.height});
}

void SafeAreaHelper::Update() {
  Shared& shared = State();
  if (shared.helpers.empty() || shared.helpers.front() != this) return;
  if (Engine::Screen::isMobilePlatform() && Engine::Screen::orientation() != shared.orientation) {
    // Size is recorded along with orientation, so the size check at the end does not raise the
    // event again for the same turn.
    shared.orientation = Engine::Screen::orientation();
    shared.width = Engine::Screen::width();
    shared.height = Engine::Screen::height();
    OnResolutionOrOrientationChanged().Invoke();
  }
  const Engine::Rect safe = Engine::Screen::safeArea();
  if (safe.x != shared.safeArea.x || safe.y != shared.safeArea.y || safe.width != shared.safeArea.width ||
      safe.height != shared.safeArea.height) {
    // Stored before the loop, because ApplySafeArea reads the area from the shared state.
    shared.safeArea = safe;
    // A copy: applying never changes the list, but a listener elsewhere might.
    for (SafeAreaHelper* helper : std::vector<SafeAreaHelper*>(shared.helpers)) helper->ApplySafeArea();
  }
  if (Engine::Screen::width() != shared.width || Engine::Screen::height() != shared.height) {
    shared.width = Engine::Screen::width();
    shared.height = Engine::Screen::height();
    OnResolutionOrOrientationChanged().Invoke();
  }
}

void SafeAreaHelper::OnDestroy() {
  auto& helpers = State().helpers;
  // If the first helper leaves, the next in the list takes over the watching.
  helpers.erase(std::remove(helpers.begin(), helpers.end(), this), helpers.end());
}

}  // namespace QATools
