#include "platform/render/WorldText.hpp"

#include <cmath>

#include "platform/content/ColorFieldCodec.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/render/ScreenProjection.hpp"
#include "platform/render/SpriteQuad.hpp"

namespace Engine {

void WorldText::Draw(const Camera& camera, DrawList& list) const {
  if (text_.empty()) return;
  const PlaneOnScreen plane = PlaneOnScreen::Of(transform(), ScreenProjection::Of(camera));
  const float height = std::hypot(plane.yStep.x, plane.yStep.y) * size_;
  if (!(height > 0)) return;
  // A box wide enough for the line, centred on the object; the back-end centres the text in it.
  const float width = height * static_cast<float>(text_.size() + 2);
  DrawCommand command;
  command.kind = DrawKind::Text;
  TextRun run;
  run.text = text_;
  run.color = color_;
  run.size = height;
  run.bold = bold_;
  command.runs.push_back(std::move(run));
  command.font = font_;
  command.alignment = TextAnchor::MiddleCenter;
  command.wrap = false;
  command.rect = Rect{plane.origin.x - width / 2, plane.origin.y - height / 2, width, height};
  command.color = color_;
  command.source = this;
  list.Add(std::move(command));
}

void WorldText::Deserialize(const FieldReader& fields) {
  fields.Read("text", text_);
  fields.Read("size", size_);
  fields.Read("color", color_);
  fields.Read("bold", bold_);
  fields.Read("font", font_);
  ReadSortingFields(fields);
}

}  // namespace Engine
