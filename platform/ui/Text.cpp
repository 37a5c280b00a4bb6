/*
 * Turns a label's text and style into a draw command, used both for drawing and for measuring its
 * characters. Runs() parses the text and resolves sprites, DrawnRuns() caches that result with
 * alpha applied, and BuildCommand() adds the font, alignment and rect. A setter that changes
 * anything Runs() reads, other than colour, has to bump runsVersion_, or the stale runs stay on
 * screen.
 */
#include "platform/ui/Text.hpp"

#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/content/AssetField.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/TextSpriteAsset.hpp"
#include "platform/ui/UiFieldReaders.hpp"

namespace Engine {

void Text::SetFontSize(float size) {
  // NaN compares false with everything, so size <= 0 alone would let it through.
  if (!std::isfinite(size) || size <= 0) {
    throw std::invalid_argument("Text: font size " + std::to_string(size) + " must be above 0");
  }
  fontSize_ = size;
  ++runsVersion_;
}

void Text::SetText(std::string text) {
  // Setting the same text again keeps the glyph poses and the cached runs.
  if (text == text_) return;
  glyphPoses_ = {};
  text_ = std::move(text);
  ++runsVersion_;
}

std::vector<TextRun> Text::Runs(float pixelsPerUnit) const {
  TextRun base;
  base.color = color();
  // Canvas units become pixels here: a size of 48 at 0.5 pixels per unit gives runs of 24.
  base.size = fontSize_ * pixelsPerUnit;
  if (!richText_) {
    if (text_.empty()) return {};
    base.text = text_;
    return {base};
  }
  std::vector<TextRun> runs = ParseRichText(text_, base, pixelsPerUnit);
  std::shared_ptr<TextSpriteAsset> defaultSprites;
  bool lookedForDefault = false;
  for (TextRun& run : runs) {
    if (run.spriteIndex < 0) continue;
    // The default asset is looked up at most once per call, and only when a sprite run needs it.
    if (!spriteAsset_ && !lookedForDefault) {
      defaultSprites = TextSpriteAsset::Default();
      lookedForDefault = true;
    }
    const TextSpriteAsset* sprites = spriteAsset_ ? spriteAsset_.get() : defaultSprites.get();
    if (const UiSprite* sprite = sprites ? sprites->At(run.spriteIndex) : nullptr) {
      run.spriteImage = sprite->image;
      run.spriteUv = sprite->uv;
    } else {
      // Nothing to draw: the tag stays visible, so the missing picture is seen, not hidden.
      run.text = "<sprite=" + std::to_string(run.spriteIndex) + ">";
      // A negative index makes this an ordinary text run, so layout measures the tag by its
      // characters.
      run.spriteIndex = -1;
    }
  }
  return runs;
}

SharedList<TextRun> Text::DrawnRuns(float pixelsPerUnit, float alpha) const {
  const RunsKey key{runsVersion_, pixelsPerUnit, alpha, color()};
  if (drawnRunsKey_ == key) return drawnRuns_;
  std::vector<TextRun> runs = Runs(pixelsPerUnit);
  // Alpha multiplies: a run at 0.5 inside groups at 0.5 is drawn at 0.25.
  for (TextRun& run : runs) run.color.a *= alpha;
  drawnRuns_ = SharedList<TextRun>(std::move(runs));
  // The default sprite asset may arrive or change with the content, so a label that draws from
  // it is made afresh each frame.
  const bool usesDefaultSprites = richText_ && !spriteAsset_ && text_.find("<sprite=") != std::string::npos;
  if (usesDefaultSprites) {
    // Without a key the next call cannot match, so it builds the runs again.
    drawnRunsKey_.reset();
  } else {
    drawnRunsKey_ = key;
  }
  return drawnRuns_;
}

DrawCommand Text::BuildCommand(const UiElementState& state) const {
  DrawCommand command;
  command.kind = DrawKind::Text;
  const RectTransform* rect = rectTransform();
  if (!rect) return command;
  // A label mirrored by a negative scale still needs a positive font size, hence the absolute
  // value.
  command.runs = DrawnRuns(std::abs(rect->ScreenScale().y), state.alpha);
  command.font = font_;
  command.alignment = alignment_;
  command.wrap = wrap_;
  command.rect = rect->ScreenRect();
  command.glyphPoses = glyphPoses_;
  return command;
}

void Text::Populate(DrawList& list, const UiElementState& state) const {
  if (!rectTransform() || text_.empty()) return;
  AddCommand(list, BuildCommand(state), state);
}

const TextMeshInfo& Text::ForceMeshUpdate() {
  // The poses go first because BuildCommand() copies them into the command being measured. The
  // default state passed below has its own alpha, so when that differs from the drawn one this
  // call replaces the cached runs.
  glyphPoses_ = {};
  if (!rectTransform() || text_.empty()) {
    textInfo_ = TextMeshInfo{};
    return textInfo_;
  }
  DrawCommand command = BuildCommand(UiElementState{});
  // As drawn: the back-end lays a label out once for both, until it changes.
  command.source = this;
  textInfo_ = TextMeshLayout::Layout(command);
  return textInfo_;
}

void Text::Deserialize(const FieldReader& fields) {
  ReadGraphicFields(fields);
  fields.Read("text", text_);
  std::string font = font_.str();
  fields.Read("font", font);
  font_ = InternedString(font);
  ++runsVersion_;
  float size = fontSize_;
  fields.Read("fontSize", size);
  // Goes through the setter so that an authored size is checked too and a bad one throws.
  SetFontSize(size);
  ReadTextAnchorField(fields, "alignment", alignment_);
  fields.Read("richText", richText_);
  fields.Read("wrap", wrap_);
  ReadAssetField(fields, "spriteAsset", spriteAsset_);
}

}  // namespace Engine
