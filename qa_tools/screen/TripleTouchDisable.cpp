/*
 * Each frame, a press that began in a screen corner hands its time to the tap series, and the
 * series' yes flips the listed objects.
 */
#include "qa_tools/screen/TripleTouchDisable.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/loop/Time.hpp"
#include "platform/render/Screen.hpp"
#include "qa_tools/screen/PointerPress.hpp"

namespace QATools {

void TripleTouchDisable::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("cornerTolerance", series.cornerTolerance);
  fields.Read("timeWindow", series.timeWindow);
  fields.Read("objectsToToggle", objectsToToggle);
}

bool TripleTouchDisable::IsTouchInCorner() const {
  const auto press = PointerPressThisFrame();
  return press && series.IsPositionInCorner(*press, static_cast<float>(Engine::Screen::width()),
                                            static_cast<float>(Engine::Screen::height()));
}

void TripleTouchDisable::Update() {
  if (!IsTouchInCorner()) return;
  if (!series.RegisterCornerTouch(Engine::Time::time())) return;
  // Each object flips from its own state, so a list with one shown and one hidden object swaps
  // them; empty references are skipped.
  for (auto& object : objectsToToggle)
    if (object) object->SetActive(!object->activeSelf());
}

}  // namespace QATools
