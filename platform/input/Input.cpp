/*
 * Forwards every static query to the InputState of the current event system, looked up again on
 * each call, so nothing is cached here and a change of system shows at the next read.
 */
#include "platform/input/Input.hpp"

#include "platform/input/EventSystem.hpp"

namespace Engine {

namespace {

const InputState& State() {
  // One shared empty state stands in when no system exists; touchCount() is then 0, so GetTouch
  // throws for any index.
  static const InputState nothingPressed;
  const EventSystem* events = EventSystem::Current();
  return events ? events->State() : nothingPressed;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
Vector2 Input::mousePosition() { return State().mousePosition(); }
int Input::touchCount() { return State().touchCount(); }
Touch Input::GetTouch(int index) { return State().GetTouch(index); }

}  // namespace Engine
