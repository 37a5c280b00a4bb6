#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Vector.hpp"
#include "platform/math/Color.hpp"
#include "platform/math/Rect.hpp"

namespace Engine {

class Object;

// What one frame draws, in drawing order, free of any back-end: the model builds it in the
// render phase and the video driver only rasterises it. Positions are screen pixels with the
// origin at the lower-left corner of the window and y growing upwards (the back-end flips).
enum class DrawKind { Quad, Text };

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// One styled piece of a text after rich-text parsing. A run with spriteIndex >= 0 stands for
// an inline sprite of the text's sprite asset instead of characters: the text fills in the
// image and its part, and the back-end draws it as one glyph as tall as the run's size.
struct TextRun {
  std::string text;
  Color color;
  float size = 0;  // pixels
  bool bold = false;
  int spriteIndex = -1;
  std::string spriteImage;
  Rect spriteUv{0, 0, 1, 1};
  bool operator==(const TextRun&) const = default;
};

// How one character of a text is moved from where the layout puts it: shifted by `offset`
// (pixels, y up) and turned by `rotation` degrees counter-clockwise about the centre of its
// baseline. Characters are counted over all runs in order, one per UTF-8 code point, an
// inline sprite counting as one.
struct GlyphPose {
  Vector2 offset;
  float rotation = 0;
  bool operator==(const GlyphPose&) const = default;
};

struct DrawCommand {
  DrawKind kind = DrawKind::Quad;

  // Quad: the image file (a path under the content root, as the sprite asset names it), or
  // empty for a solid colour; the part of it drawn; the four corners counter-clockwise from the
  // lower-left one, already rotated, scaled and flipped.
  std::string image;
  Rect uv{0, 0, 1, 1};
  std::array<Vector2, 4> corners{};

  // Text: the runs laid out by the back-end inside `rect` with the font and alignment.
  std::vector<TextRun> runs;
  std::string font;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  Rect rect;
  // Per-character poses (a bent label); empty, or shorter than the text: the rest stay put.
  std::vector<GlyphPose> glyphPoses;

  // Multiplies the image (or fills the quad); alpha includes every group alpha above it.
  Color color;
  // Named float inputs of the quad's shader ("_OffsetX" and "_OffsetY" skew it, see
  // SkewedCorners), as the renderer's property block sets them; empty for most commands.
  std::map<std::string, float, std::less<>> materialFloats;
  // Drawing outside it is cut off (a scroll view's viewport).
  std::optional<Rect> clip;
  // The component that asked for this command, so tests can find what they look for.
  const Object* source = nullptr;

  // Whether the two draw the same pixels: every field but `source`, which names who asked, not
  // what is drawn. A frame equal to the one on screen need not be drawn again, so a field added
  // above that changes the picture must be compared here too.
  bool operator==(const DrawCommand& other) const {
    return kind == other.kind && color == other.color && clip == other.clip && image == other.image &&
           uv == other.uv && corners == other.corners && runs == other.runs && font == other.font &&
           alignment == other.alignment && wrap == other.wrap && rect == other.rect &&
           glyphPoses == other.glyphPoses && materialFloats == other.materialFloats;
  }
};

class DrawList {
 public:
  // The same commands in the same order: the same picture.
  bool operator==(const DrawList& other) const { return commands_ == other.commands_; }

  void Clear() { commands_.clear(); }
  void Add(DrawCommand command) { commands_.push_back(std::move(command)); }
  const std::vector<DrawCommand>& Commands() const { return commands_; }
  size_t size() const { return commands_.size(); }

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace Engine
