/*
 * Places a text's characters through the layouter set on the calling thread or, when there is
 * none, by an estimate that needs no font. The estimate first gathers characters into lines,
 * because alignment needs each line's width and the height of the whole block, and then turns
 * those offsets into screen positions.
 */
#include "platform/ui/TextMesh.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/render/TextAnchorShares.hpp"

namespace Engine {
namespace {

// Each thread has its own layouter: one set on the drawing thread is not used by Layout() on
// another.
TextMeshLayout::Layouter& Current() {
  thread_local TextMeshLayout::Layouter layouter;
  return layouter;
}

// UTF-8 bytes of the form 10xxxxxx continue a code point, so a two-byte letter counts once.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void TextMeshLayout::SetLayouter(Layouter layouter) { Current() = std::move(layouter); }

TextMeshInfo TextMeshLayout::Layout(const DrawCommand& text) {
  if (const Layouter& layouter = Current()) return layouter(text);
  return Estimate(text);
}

TextMeshInfo TextMeshLayout::Estimate(const DrawCommand& text) {
  struct Placed {
    size_t character;
    float left, width, size;
  };
  struct Line {
    std::vector<Placed> placed;
    float width = 0, height = 0;
  };
  TextMeshInfo info;
  std::vector<Line> lines(1);
  for (const TextRun& run : text.runs) {
    // At size 20 a character advances 11 pixels and a sprite the full 20.
    const float advance = run.spriteIndex >= 0 ? run.size : run.size * 0.55f;
    auto add = [&](bool visible) {
      Line& line = lines.back();
      line.height = std::max(line.height, run.size);
      info.characters.push_back({visible, 0, 0, 0});
      line.placed.push_back({info.characters.size() - 1, line.width, advance, run.size});
      line.width += advance;
    };
    if (run.spriteIndex >= 0) {
      add(true);
      continue;
    }
    for (char c : run.text) {
      if (IsContinuationByte(c)) continue;
      if (c == '\n') {
        // The break keeps an entry so that indexes follow the code points, but it is never placed
        // and its positions stay 0.
        info.characters.push_back({false, 0, 0, 0});
        lines.emplace_back();
        continue;
      }
      add(c != ' ' && c != '\t');
    }
  }
  float blockHeight = 0;
  for (const Line& line : lines) blockHeight += line.height;
  // With a height of 100, a block of 40 and a share of 0.5, the text starts 30 below the upper
  // edge.
  float top = text.rect.yMax() - (text.rect.height - blockHeight) * VerticalShare(text.alignment);
  float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
  float minY = minX, maxY = maxX;
  for (const Line& line : lines) {
    const float left = text.rect.x + (text.rect.width - line.width) * HorizontalShare(text.alignment);
    for (const Placed& placed : line.placed) {
      TextMeshCharacter& character = info.characters[placed.character];
      character.baselineLeft = left + placed.left;
      character.baselineRight = left + placed.left + placed.width;
      character.baseline = top - placed.size * 0.8f;
      if (!character.isVisible) continue;
      minX = std::min(minX, character.baselineLeft);
      maxX = std::max(maxX, character.baselineRight);
      minY = std::min(minY, character.baseline - placed.size * 0.2f);
      maxY = std::max(maxY, character.baseline + placed.size * 0.8f);
    }
    top -= line.height;
  }
  // With no visible character minX is still the largest float, so the bounds keep their default.
  if (minX <= maxX) info.bounds = Rect{minX, minY, maxX - minX, maxY - minY};
  return info;
}

}  // namespace Engine
