#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Graphic.hpp"
#include "platform/ui/TextMesh.hpp"

namespace Engine {

class FieldReader;
class TextSpriteAsset;

// A label drawn in its rect transform: the back-end lays out the runs with the font, the
// alignment and word wrap. With richText the tags RichText knows style parts of it. fontSize is
// in canvas units, so the label scales with its canvas. In its draw command every run carries
// its final colour (the groups' alpha included): back-ends colour the characters by the runs
// alone; the command's own colour is the label's base colour with that alpha, for readers.
// "<sprite=N>" draws sprite N of `spriteAsset` (the content's default sprite asset when none is
// set); an index it lacks shows the tag as written. `font` is a face's family name, drawn in that
// face where the back-end has it.
//
//   {"$type": "Text", "text": "<b>Stage</b> 3", "font": "DejaVuSans", "fontSize": 48,
//    "color": "#ffffff", "alignment": "MiddleCenter", "richText": true,
//    "spriteAsset": {"$ref": "Fonts/Default Sprite Asset"}}
class Text final : public Graphic {
 public:
  Text() = default;

  const std::string& text() const { return text_; }
  // A new text is laid out afresh: poses set for the old one are dropped.
  void SetText(std::string text);
  const std::string& font() const { return font_.str(); }
  void SetFont(const std::string& font) { font_ = InternedString(font); }
  float fontSize() const { return fontSize_; }
  // std::invalid_argument unless finite and above 0.
  void SetFontSize(float size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  bool richText() const { return richText_; }
  void SetRichText(bool value) {
    richText_ = value;
    ++runsVersion_;
  }
  bool wrap() const { return wrap_; }
  void SetWrap(bool value) { wrap_ = value; }

  const std::shared_ptr<TextSpriteAsset>& spriteAsset() const { return spriteAsset_; }
  void SetSpriteAsset(std::shared_ptr<TextSpriteAsset> asset) {
    spriteAsset_ = std::move(asset);
    ++runsVersion_;
  }

  // The styled runs it draws at this many pixels per canvas unit, inline sprites resolved. Drawing
  // keeps them between frames (DrawnRuns) until the text, the size, the colour, richText, the
  // sprite asset or the scale changed.
  std::vector<TextRun> Runs(float pixelsPerUnit = 1.0f) const;

  // Lays the text out again as it is drawn now (dropping the glyph poses) and keeps where each
  // character went in textInfo().
  const TextMeshInfo& ForceMeshUpdate();
  const TextMeshInfo& textInfo() const { return textInfo_; }
  // Moves characters from where the layout puts them (see GlyphPose), until the text changes.
  void SetGlyphPoses(std::vector<GlyphPose> poses) { glyphPoses_ = SharedList<GlyphPose>(std::move(poses)); }
  const std::vector<GlyphPose>& glyphPoses() const { return glyphPoses_.vector(); }

  void Populate(DrawList& list, const UiElementState& state) const override;
  void Deserialize(const FieldReader& fields) override;

 private:
  DrawCommand BuildCommand(const UiElementState& state) const;
  // Runs() with the groups' alpha multiplied in, kept from the last frame while nothing they are
  // made of changed, so an unchanged label neither parses nor allocates.
  SharedList<TextRun> DrawnRuns(float pixelsPerUnit, float alpha) const;

  std::string text_;
  InternedString font_ = "DejaVuSans";
  float fontSize_ = 32.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  bool wrap_ = true;
  std::shared_ptr<TextSpriteAsset> spriteAsset_;
  SharedList<GlyphPose> glyphPoses_;
  TextMeshInfo textInfo_;

  // Bumped by every change of what Runs() reads besides the colour and the scale.
  std::uint64_t runsVersion_ = 0;
  struct RunsKey {
    std::uint64_t version = 0;
    float pixelsPerUnit = 0;
    float alpha = 0;
    Color color;
    bool operator==(const RunsKey&) const = default;
  };
  mutable std::optional<RunsKey> drawnRunsKey_;
  mutable SharedList<TextRun> drawnRuns_;

};

}  // namespace Engine
