/*
 * Reads this frame's new press, asking touch before mouse; a first touch that is merely held or
 * moving falls through to the mouse test.
 */
#include "qa_tools/screen/PointerPress.hpp"

#include "platform/input/Input.hpp"

namespace QATools {

std::optional<Engine::Vector2> PointerPressThisFrame() {
  if (Engine::Input::touchCount() > 0) {
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    if (touch.phase == Engine::TouchPhase::Began) return touch.position;
  }
  if (Engine::Input::GetMouseButtonDown(0)) return Engine::Input::mousePosition();
  return std::nullopt;
}

}  // namespace QATools
