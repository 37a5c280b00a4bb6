/*
 * Adds the circle's own settings to the loading and teardown of the base drawer, while its set-up
 * and display calls do nothing.
 */
#include "battle/debug/DebugCircleDrawer.hpp"

#include "battle/debug/RgbaColorField.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel::Core::VisualDebug {

void DebugCircleDrawer::Setup(Engine::Transform*, float, RgbaColor, float, float) {}

void DebugCircleDrawer::Show(bool, RgbaColor, int32_t) {}

void DebugCircleDrawer::Deserialize(const Engine::FieldReader& fields) {
  // The base reads its keys from the same object; without this call color and canDraw would ignore
  // the content.
  BaseDebugDrawer::Deserialize(fields);
  fields.Read("radius", radius);
  fields.Read("isSolid", isSolid);
  fields.Read("baseColor", baseColor);
  fields.Read("durationMilliseconds", durationMilliseconds);
  fields.Read("borderThickness", borderThickness);
}

void DebugCircleDrawer::OnDestroy() {
  if (cts) cts->Cancel();
  // The base call takes this drawer off the followed object's listener.
  BaseDebugDrawer::OnDestroy();
}

}  // namespace Vantorel::Core::VisualDebug
