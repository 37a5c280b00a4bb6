/*
 * Turns a path ending into an object and a finger's press and release on it. Lookups split the
 * text into names and match them from the object upwards through its parents. TapWhenReady repeats
 * that lookup while frames are stepped, until the object can be pressed and rests, and then hands
 * it to Tap. Tap itself checks nothing, so a direct caller must know that the object is ready.
 */
#include "tests/support/input/ScreenTaps.hpp"

#include <optional>
#include <string>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Rect.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/EventSystem.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {
namespace {

// "Panel/AgreeButton" gives "Panel" and "AgreeButton", and empty text gives no segments. The
// pieces are views into the caller's text, which must outlive them.
std::vector<std::string_view> Segments(std::string_view path) {
  std::vector<std::string_view> segments;
  while (!path.empty()) {
    const auto slash = path.find('/');
    segments.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return segments;
}

// Compares the last name with the object itself, then each earlier name with the next parent up.
// Running out of parents first is a mismatch, and an empty list matches any object.
bool PathEndsWith(const Engine::GameObject& object, const std::vector<std::string_view>& segments) {
  const Engine::GameObject* current = &object;
  for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) {
    if (!current || current->name() != *segment) return false;
    current = current->parent();
  }
  return true;
}

bool ScreensSettled() {
  auto flow = ServiceLocator::GameServices::GetService<BrannicGames::ScreenFlow::IScreenFlowController>();
  // With no screen flow registered there is no transition to wait for.
  return !flow || !flow->IsInTransition();
}

}  // namespace

Engine::GameObject* ScreenTaps::Find(std::string_view pathEnd) const {
  const auto segments = Segments(pathEnd);
  for (auto* transform : host_.Scenes().FindObjectsOfType<Engine::Transform>()) {
    if (PathEndsWith(transform->gameObject(), segments)) return &transform->gameObject();
  }
  return nullptr;
}

bool ScreenTaps::IsTappable(std::string_view pathEnd) const {
  Engine::GameObject* object = Find(pathEnd);
  if (!object) return false;
  auto* button = object->GetComponent<Engine::Button>();
  // An object without a button counts as tappable as soon as it is found.
  return !button || button->IsInteractable();
}

void ScreenTaps::Tap(Engine::GameObject& object) {
  auto* rect = object.GetComponent<Engine::RectTransform>();
  // The point is taken once, before the press, so both events land on the same spot even if the
  // press moves the object, which is not touched again afterwards.
  const Engine::Vector2 at = rect ? rect->ScreenRect().center() : Engine::Vector2{};
  host_.Events().Press(0, at);
  host_.StepFrame();
  host_.Events().Release(0, at);
  host_.StepFrame();
}

bool ScreenTaps::TapWhenReady(std::string_view pathEnd, int maxFrames) {
  // Also still on screen for a frame: a popup still growing in would move the button between
  // the press and the release.
  std::optional<Engine::Rect> lastRect;
  auto ready = [&] {
    Engine::GameObject* object = IsTappable(pathEnd) && ScreensSettled() ? Find(pathEnd) : nullptr;
    auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
    if (!rect) {
      // Forgets the old position, so an object that vanishes or is blocked must again be seen at
      // rest in two checks running.
      lastRect.reset();
      // An object without a rect has no position to compare and is ready at once.
      return object != nullptr;
    }
    const Engine::Rect now = rect->ScreenRect();
    // Exact equality is meant: with x at 100, 104 and 104 in three checks, and the rest unchanged,
    // only the third is ready.
    const bool still = lastRect && lastRect->x == now.x && lastRect->y == now.y && lastRect->width == now.width &&
                       lastRect->height == now.height;
    lastRect = now;
    return still;
  };
  // A negative result means the frames ran out, and then nothing is pressed.
  if (host_.StepUntil(ready, maxFrames) < 0) return false;
  Tap(*Find(pathEnd));
  return true;
}

}  // namespace Vantorel::Testing
