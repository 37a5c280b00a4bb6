#include "platform/ui/Text.hpp"

#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/content/FieldReader.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/UiFieldReaders.hpp"

namespace Engine {

void Text::SetFontSize(float size) {
  if (!std::isfinite(size) || size <= 0) {
    throw std::invalid_argument("Text: font size " + std::to_string(size) + " must be above 0");
  }
  fontSize_ = size;
}

std::vector<TextRun> Text::Runs(float pixelsPerUnit) const {
  TextRun base;
  base.color = color();
  base.size = fontSize_ * pixelsPerUnit;
  if (richText_) return ParseRichText(text_, base, pixelsPerUnit);
  if (text_.empty()) return {};
  base.text = text_;
  return {base};
}

void Text::Populate(DrawList& list, const UiElementState& state) const {
  const RectTransform* rect = rectTransform();
  if (!rect || text_.empty()) return;
  DrawCommand command;
  command.kind = DrawKind::Text;
  command.runs = Runs(std::abs(rect->ScreenScale().y));
  for (TextRun& run : command.runs) run.color.a *= state.alpha;
  command.font = font_;
  command.alignment = alignment_;
  command.wrap = wrap_;
  command.rect = rect->ScreenRect();
  AddCommand(list, std::move(command), state);
}

void Text::Deserialize(const FieldReader& fields) {
  ReadGraphicFields(fields);
  fields.Read("text", text_);
  fields.Read("font", font_);
  float size = fontSize_;
  fields.Read("fontSize", size);
  SetFontSize(size);
  ReadTextAnchorField(fields, "alignment", alignment_);
  fields.Read("richText", richText_);
  fields.Read("wrap", wrap_);
}

}  // namespace Engine
