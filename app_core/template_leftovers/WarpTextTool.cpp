/*
 * Turns a curve into one pose per character, a lift and a turn, and hands the poses to the text
 * component. The layout is forced first, because its bounds and baselines decide where on the
 * curve each character falls.
 */
#include "app_core/template_leftovers/WarpTextTool.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace BrannicGames {

// Two humps: the height is 0 at both ends and in the middle, and 2 at one quarter and three
// quarters of the width.
Engine::AnimationCurve WarpTextTool::DefaultCurve() {
  return Engine::AnimationCurve({{0, 0, 0, 0}, {0.25f, 2.0f, 0, 0}, {0.5f, 0, 0, 0}, {0.75f, 2.0f, 0, 0}, {1, 0, 0, 0}});
}

void WarpTextTool::WarpText() {
  Engine::Text* text = gameObject().GetComponent<Engine::Text>();
  if (!text) return;
  const Engine::TextMeshInfo& info = text->ForceMeshUpdate();
  const Engine::RectTransform* rect = text->rectTransform();
  // The layout is in screen pixels; the curve's heights are in the text's own units.
  const float pixelsPerUnit = rect ? std::abs(rect->ScreenScale().y) : 1.0f;
  const float left = info.bounds.xMin();
  const float width = info.bounds.width;
  // Written as a negation so that a NaN width is turned away along with zero; the width is a
  // divisor below.
  if (!(width > 0)) return;
  std::vector<Engine::GlyphPose> poses(info.characters.size());
  for (size_t i = 0; i < info.characters.size(); ++i) {
    const Engine::TextMeshCharacter& character = info.characters[i];
    // A skipped character keeps its default pose, so poses and characters stay matched by index.
    if (!character.isVisible) continue;
    const float x = (character.baselineLeft + character.baselineRight) / 2;
    // With left 100 and width 200, a character from 140 to 160 has its centre at 150, so t is
    // 0.25.
    const float t = (x - left) / width;
    const float y0 = VertexCurve.Evaluate(t) * CurveScale * pixelsPerUnit;
    // A second sample a ten-thousandth of the width further on gives the slope: the rise is y1 -
    // y0 and the run width * 0.0001, both in pixels.
    const float y1 = VertexCurve.Evaluate(t + 0.0001f) * CurveScale * pixelsPerUnit;
    // The slope's angle from the x axis, 0..360 as the text tool measures it.
    double angle = std::atan2(static_cast<double>(y1 - y0), static_cast<double>(width) * 0.0001) * 180.0 /
                   std::numbers::pi;
    // A falling slope of -10 degrees becomes 350.
    if (angle < 0) angle += 360.0;
    poses[i] = Engine::GlyphPose{{0, y0}, static_cast<float>(angle)};
  }
  text->SetGlyphPoses(std::move(poses));
}

void WarpTextTool::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("VertexCurve", VertexCurve);
  fields.Read("CurveScale", CurveScale);
}

}  // namespace BrannicGames
