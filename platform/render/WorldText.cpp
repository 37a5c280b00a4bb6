/*
 * Draws text in an upright box around the object's projected origin, as high as the projected y
 * axis makes it. The text run is kept between frames: a new text empties it, and Draw rebuilds it
 * when it is empty or its colour, size or boldness no longer match.
 */
#include "platform/render/WorldText.hpp"

#include <cmath>

#include "platform/content/ColorFieldCodec.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/render/ScreenProjection.hpp"
#include "platform/render/SpriteQuad.hpp"

namespace Engine {

void WorldText::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  run_ = {};
}

void WorldText::Draw(const Camera& camera, DrawList& list) const {
  if (text_.empty()) return;
  const PlaneOnScreen plane = PlaneOnScreen::Of(transform(), ScreenProjection::Of(camera));
  const float height = std::hypot(plane.yStep.x, plane.yStep.y) * size_;
  // Written as a negation so that NaN is turned away as well as 0.
  if (!(height > 0)) return;
  // A box wide enough for the line, centred on the object; the back-end centres the text in it.
  const float width = height * static_cast<float>(text_.size() + 2);
  DrawCommand command;
  command.kind = DrawKind::Text;
  const TextRun* kept = run_.empty() ? nullptr : &run_.front();
  // The kept size is in screen pixels, so a change of camera zoom or object scale also rebuilds
  // the run.
  if (!kept || kept->color != color_ || kept->size != height || kept->bold != bold_) {
    TextRun run;
    run.text = text_;
    run.color = color_;
    run.size = height;
    run.bold = bold_;
    run_ = SharedList<TextRun>{std::move(run)};
  }
  command.runs = run_;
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
  // The text was read straight into text_, past SetText, and Draw does not compare texts, so the
  // old run has to be dropped here.
  run_ = {};
  fields.Read("size", size_);
  fields.Read("color", color_);
  fields.Read("bold", bold_);
  std::string font = font_.str();
  fields.Read("font", font);
  font_ = InternedString(font);
  ReadSortingFields(fields);
}

}  // namespace Engine
