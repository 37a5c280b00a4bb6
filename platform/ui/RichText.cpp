/*
 * Scans the text once from left to right, keeping a current style and a stack of open tags. Text
 * between tags goes to a RunBuilder, which joins it to the previous run when the style is the
 * same. An opening tag saves the style before changing it, and a closing tag puts back one
 * property from that copy. Whatever is not recognised goes out as plain text in the current style.
 */
#include "platform/ui/RichText.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <string>

#include "platform/math/ColorText.hpp"

namespace Engine {

namespace {

// Only tags that can be closed have a kind; a sprite is emitted at once and never goes on the
// stack.
enum class TagKind { Color, Bold, Size };

// What a tag changed, so that closing it restores just that (tags closed out of order undo
// only their own change).
struct OpenTag {
  TagKind kind;
  TextRun styleBefore;
};

void Restore(TextRun& style, const OpenTag& tag) {
  switch (tag.kind) {
    case TagKind::Color: style.color = tag.styleBefore.color; break;
    case TagKind::Bold: style.bold = tag.styleBefore.bold; break;
    case TagKind::Size: style.size = tag.styleBefore.size; break;
  }
}

// Appends to the caller's vector, which must outlive the builder.
class RunBuilder {
 public:
  explicit RunBuilder(std::vector<TextRun>& runs) : runs_(runs) {}

  void AddText(std::string_view text, const TextRun& style) {
    if (text.empty()) return;
    if (!runs_.empty()) {
      TextRun& last = runs_.back();
      // A sprite run has an index of 0 or more and is never extended, so text after a sprite
      // starts a new run even in the same style.
      if (last.spriteIndex < 0 && last.color == style.color && last.size == style.size && last.bold == style.bold) {
        last.text.append(text);
        return;
      }
    }
    TextRun run = style;
    run.text = std::string(text);
    // The style comes from the caller's base style, so its own text and sprite index are
    // overwritten here and not carried into the run.
    run.spriteIndex = -1;
    runs_.push_back(std::move(run));
  }

  void AddSprite(int index, const TextRun& style) {
    TextRun run = style;
    run.text.clear();
    run.spriteIndex = index;
    runs_.push_back(std::move(run));
  }

 private:
  std::vector<TextRun>& runs_;
};

std::optional<float> ParseNumber(std::string_view text) {
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number, so "12px" fails, as do 0 and negative sizes. Writing the
  // test as !(value > 0) also rejects NaN, which value <= 0 would let through.
  if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) return std::nullopt;
  return value;
}

std::optional<int> ParseIndex(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<TagKind> ClosingKind(std::string_view name) {
  if (name == "color") return TagKind::Color;
  if (name == "b") return TagKind::Bold;
  if (name == "size") return TagKind::Size;
  return std::nullopt;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextRun& baseStyle, float unitScale) {
  std::vector<TextRun> runs;
  RunBuilder builder(runs);
  std::vector<OpenTag> open;
  TextRun style = baseStyle;
  size_t i = 0;
  while (i < text.size()) {
    size_t lt = text.find('<', i);
    if (lt == std::string_view::npos) {
      builder.AddText(text.substr(i), style);
      break;
    }
    // Text before the '<' must go out first, while the style is still the one it was written in.
    builder.AddText(text.substr(i, lt - i), style);
    size_t gt = text.find('>', lt + 1);
    size_t nextLt = text.find('<', lt + 1);
    // In "a < b <b>x</b>" the first '<' meets another '<' before any '>', so it is shown as a
    // character and the scan resumes just after it, still finding the real tag.
    if (gt == std::string_view::npos || (nextLt != std::string_view::npos && nextLt < gt)) {
      // Not a tag: the '<' is a character.
      builder.AddText(text.substr(lt, 1), style);
      i = lt + 1;
      continue;
    }
    std::string_view tag = text.substr(lt + 1, gt - lt - 1);
    bool handled = false;
    if (!tag.empty() && tag.front() == '/') {
      if (auto kind = ClosingKind(tag.substr(1))) {
        // Searches from the top of the stack, so the innermost open tag of that kind is closed,
        // even with other kinds opened after it. In "<b><color=red>x</b>y</color>", y is no longer
        // bold but still red.
        auto it = std::find_if(open.rbegin(), open.rend(), [&](const OpenTag& o) { return o.kind == *kind; });
        if (it != open.rend()) {
          Restore(style, *it);
          // A reverse iterator's base() is one element further on, so the step by next() is what
          // makes erase hit the tag that was found.
          open.erase(std::next(it).base());
          handled = true;
        }
      }
    } else if (tag == "b") {
      open.push_back({TagKind::Bold, style});
      style.bold = true;
      handled = true;
    } else if (tag.starts_with("color=")) {
      if (auto color = ParseColorText(tag.substr(6))) {
        open.push_back({TagKind::Color, style});
        style.color = *color;
        handled = true;
      }
    } else if (tag.starts_with("size=")) {
      if (auto size = ParseNumber(tag.substr(5))) {
        open.push_back({TagKind::Size, style});
        // Only sizes from tags are scaled; the base style's size is used as given, so it must
        // already be in pixels.
        style.size = *size * unitScale;
        handled = true;
      }
    } else if (tag.starts_with("sprite=")) {
      if (auto index = ParseIndex(tag.substr(7))) {
        builder.AddSprite(*index, style);
        handled = true;
      }
    }
    if (!handled) builder.AddText(text.substr(lt, gt - lt + 1), style);
    i = gt + 1;
  }
  return runs;
}

}  // namespace Engine
