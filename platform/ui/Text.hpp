#pragma once

#include <string>
#include <vector>

#include "platform/ui/Graphic.hpp"

namespace Engine {

class FieldReader;

// A label drawn in its rect transform: the back-end lays out the runs with the font, the
// alignment and word wrap. With richText the tags RichText knows style parts of it. fontSize is
// in canvas units, so the label scales with its canvas. In its draw command every run carries
// its final colour (the groups' alpha included): back-ends colour the characters by the runs
// alone; the command's own colour is the label's base colour with that alpha, for readers.
//
//   {"$type": "Text", "text": "<b>Stage</b> 3", "font": "DejaVuSans", "fontSize": 48,
//    "color": "#ffffff", "alignment": "MiddleCenter", "richText": true}
class Text final : public Graphic {
 public:
  Text() = default;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& font() const { return font_; }
  void SetFont(std::string font) { font_ = std::move(font); }
  float fontSize() const { return fontSize_; }
  // std::invalid_argument unless finite and above 0.
  void SetFontSize(float size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  bool richText() const { return richText_; }
  void SetRichText(bool value) { richText_ = value; }
  bool wrap() const { return wrap_; }
  void SetWrap(bool value) { wrap_ = value; }

  // The styled runs it draws at this many pixels per canvas unit.
  std::vector<TextRun> Runs(float pixelsPerUnit = 1.0f) const;

  void Populate(DrawList& list, const UiElementState& state) const override;
  void Deserialize(const FieldReader& fields) override;

 private:
  std::string text_;
  std::string font_ = "DejaVuSans";
  float fontSize_ = 32.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  bool wrap_ = true;
};

}  // namespace Engine
