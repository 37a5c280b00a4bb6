#include "qa_tools/screen/TripleTouchDisable.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/loop/Time.hpp"
#include "platform/render/Screen.hpp"

namespace QATools {

void TripleTouchDisable::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("cornerTolerance", series.cornerTolerance);
  fields.Read("timeWindow", series.timeWindow);
  fields.Read("objectsToToggle", objectsToToggle);
}

bool TripleTouchDisable::IsTouchInCorner() const {
  const auto width = static_cast<float>(Engine::Screen::width());
  const auto height = static_cast<float>(Engine::Screen::height());
  if (Engine::Input::touchCount() > 0) {
    Engine::Touch touch = Engine::Input::GetTouch(0);
    if (touch.phase == Engine::TouchPhase::Began) return series.IsPositionInCorner(touch.position, width, height);
  }
  return Engine::Input::GetMouseButtonDown(0) && series.IsPositionInCorner(Engine::Input::mousePosition(), width, height);
}

void TripleTouchDisable::Update() {
  if (!IsTouchInCorner()) return;
  if (!series.RegisterCornerTouch(Engine::Time::time())) return;
  for (auto& object : objectsToToggle)
    if (object) object->SetActive(!object->activeSelf());
}

}  // namespace QATools
