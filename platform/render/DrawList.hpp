#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Rect.hpp"
#include "platform/core/Vector.hpp"
#include "platform/math/Color.hpp"
#include "platform/text/InternedString.hpp"

namespace Engine {

class Object;

// What one frame draws, in drawing order, free of any back-end: the model builds it in the
// render phase and the video driver only rasterises it. Positions are screen pixels with the
// origin at the lower-left corner of the window and y growing upwards (the back-end flips).
//
// A command is a small record that copies without allocating: names are interned, a text's
// runs and poses are shared read-only lists that the component keeps between frames, and the
// shader floats sit inline. Building the list of an unchanged scene allocates nothing once the
// list has grown to its size.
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

// A read-only list shared by every copy: whoever makes one keeps it and hands the same list to
// each frame's command, so a copy costs a reference count, not the elements. Reads like a
// const std::vector; two lists are equal when their elements are.
template <class T>
class SharedList {
 public:
  SharedList() = default;
  SharedList(std::vector<T> items)  // NOLINT: a vector reads as a list
      : items_(items.empty() ? nullptr : std::make_shared<const std::vector<T>>(std::move(items))) {}
  SharedList(std::initializer_list<T> items) : SharedList(std::vector<T>(items)) {}

  size_t size() const { return items_ ? items_->size() : 0; }
  bool empty() const { return size() == 0; }
  const T& operator[](size_t index) const { return (*items_)[index]; }
  const T* begin() const { return items_ ? items_->data() : nullptr; }
  const T* end() const { return begin() + size(); }
  const T& front() const { return items_->front(); }
  const T& back() const { return items_->back(); }
  const std::vector<T>& vector() const { return items_ ? *items_ : Empty(); }
  // Whether both are the very same list (then they are equal without comparing elements).
  bool SharesWith(const SharedList& other) const { return items_ == other.items_; }

  friend bool operator==(const SharedList& a, const SharedList& b) {
    return a.items_ == b.items_ || a.vector() == b.vector();
  }
  friend bool operator==(const SharedList& a, const std::vector<T>& b) { return a.vector() == b; }

 private:
  static const std::vector<T>& Empty() {
    static const std::vector<T> empty;
    return empty;
  }
  std::shared_ptr<const std::vector<T>> items_;
};

// The named float inputs of a quad's shader, as a renderer's property block sets them, sorted
// by name. At most kCapacity names; setting one more is refused (Set returns false).
class MaterialFloats {
 public:
  static constexpr size_t kCapacity = 4;
  struct Entry {
    InternedString name;
    float value = 0;
    bool operator==(const Entry&) const = default;
  };

  MaterialFloats() = default;
  MaterialFloats(std::initializer_list<std::pair<std::string_view, float>> entries) {
    for (const auto& [name, value] : entries) Set(name, value);
  }

  // False (nothing changed) when it is full and does not hold the name yet.
  bool Set(InternedString name, float value) {
    Entry* place = std::lower_bound(entries_.data(), entries_.data() + count_, name,
                                    [](const Entry& e, const InternedString& n) { return e.name.str() < n.str(); });
    Entry* last = entries_.data() + count_;
    if (place != last && place->name == name) {
      place->value = value;
      return true;
    }
    if (count_ == kCapacity) return false;
    std::move_backward(place, last, last + 1);
    *place = Entry{name, value};
    ++count_;
    return true;
  }
  // Null when it is not set.
  const float* Find(std::string_view name) const {
    for (const Entry& entry : *this)
      if (entry.name == name) return &entry.value;
    return nullptr;
  }

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const Entry* begin() const { return entries_.data(); }
  const Entry* end() const { return entries_.data() + count_; }

  friend bool operator==(const MaterialFloats& a, const MaterialFloats& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<Entry, kCapacity> entries_{};
  std::uint8_t count_ = 0;
};

struct DrawCommand {
  DrawKind kind = DrawKind::Quad;

  // Quad: the image file (a path under the content root, as the sprite asset names it), or
  // empty for a solid colour; the part of it drawn; the four corners counter-clockwise from the
  // lower-left one, already rotated, scaled and flipped.
  InternedString image;
  Rect uv{0, 0, 1, 1};
  std::array<Vector2, 4> corners{};

  // Text: the runs laid out by the back-end inside `rect` with the font and alignment.
  SharedList<TextRun> runs;
  InternedString font;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  Rect rect;
  // Per-character poses (a bent label); empty, or shorter than the text: the rest stay put.
  SharedList<GlyphPose> glyphPoses;

  // Multiplies the image (or fills the quad); alpha includes every group alpha above it.
  Color color;
  // Named float inputs of the quad's shader ("_OffsetX" and "_OffsetY" skew it, see
  // SkewedCorners), as the renderer's property block sets them; empty for most commands.
  MaterialFloats materialFloats;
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

  // Keeps the room the commands took, so the next frame's list of the same size allocates nothing.
  void Clear() { commands_.clear(); }
  void Add(DrawCommand command) { commands_.push_back(std::move(command)); }
  const std::vector<DrawCommand>& Commands() const { return commands_; }
  size_t size() const { return commands_.size(); }

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace Engine
