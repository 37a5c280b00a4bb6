/*
 * Checks how marked-up text is split into styled runs and how colour text is parsed. Expected runs
 * are built by a helper whose defaults match the base style, so a case spells out only what its
 * tags change. Tags that are unknown, malformed or unmatched must come back as plain characters
 * instead of being dropped or raising an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/RichText.hpp"
#include "platform/math/ColorText.hpp"

using Engine::Color;
using Engine::ParseRichText;
using Engine::TextRun;

namespace {

TextRun Base() {
  TextRun base;
  base.color = Color::White();
  base.size = 40;
  return base;
}

// Whole runs are compared, so the defaults must stay equal to what Base() gives. A sprite of -1
// marks a run of characters; sprite runs have empty text and an index from 0.
TextRun Styled(std::string text, Color color = Color::White(), float size = 40, bool bold = false, int sprite = -1) {
  return TextRun{std::move(text), color, size, bold, sprite, {}, {0, 0, 1, 1}};
}

const Color kRed{1, 0, 0, 1};
const Color kCyan{0, 1, 1, 1};

}  // namespace

TEST(RichText, TagsBecomeStyledRuns) {
  struct Case {
    const char* text;
    std::vector<TextRun> expected;
  };
  const Case cases[] = {
      {"plain", {Styled("plain")}},
      {"", {}},
      {"<b>Stage</b> 3", {Styled("Stage", Color::White(), 40, true), Styled(" 3")}},
      {"<color=#ff0000>hot</color>!", {Styled("hot", kRed), Styled("!")}},
      {"<color=#ff000080>dim</color>", {Styled("dim", {1, 0, 0, 128 / 255.0f})}},
      {"<color=cyan>a</color><color=\"cyan\">b</color>", {Styled("ab", kCyan)}},
      {"<size=20>small</size>", {Styled("small", Color::White(), 20)}},
      {"x<sprite=0>y<sprite=12>", {Styled("x"), Styled("", Color::White(), 40, false, 0), Styled("y"),
                                    Styled("", Color::White(), 40, false, 12)}},
      {"<b><color=#ff0000>both</b> after", {Styled("both", kRed, 40, true), Styled(" after", kRed)}},
      {"<b>open to the end", {Styled("open to the end", Color::White(), 40, true)}},
      // Shown as they are written.
      {"<i>not ours</i>", {Styled("<i>not ours</i>")}},
      {"<color=nocolour>x</color>", {Styled("<color=nocolour>x</color>")}},
      {"<color=#12345>x", {Styled("<color=#12345>x")}},
      {"<size=-3>x", {Styled("<size=-3>x")}},
      {"<sprite=a>", {Styled("<sprite=a>")}},
      {"1 < 2 and 3 > 2", {Styled("1 < 2 and 3 > 2")}},
      {"a <b", {Styled("a <b")}},
      {"</b>stray", {Styled("</b>stray")}},
      {"<b>x</color>", {Styled("x</color>", Color::White(), 40, true)}},
  };
  for (const Case& c : cases) {
    // Neighbouring pieces with equal style merge, so the two cyan spellings give one run "ab".
    // Tags need not nest: closing the bold tag inside an open colour ends only the bold, and "
    // after" stays red.
    EXPECT_EQ(ParseRichText(c.text, Base()), c.expected) << c.text;
  }
}

TEST(RichText, SizeTagsScaleWithTheCanvas) {
  // The base size of 80 is taken as already scaled and stays as it is, while the size in the tag
  // is multiplied by the factor: 20 * 2 = 40.
  auto runs = ParseRichText("a<size=20>b</size>", Styled("", Color::White(), 80), 2.0f);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].size, 80);
  EXPECT_EQ(runs[1].size, 40);
}

TEST(RichText, ColourTextParsesHexAndNames) {
  EXPECT_EQ(Engine::ParseColorText("#00FF00"), (Color{0, 1, 0, 1}));
  // Names match regardless of case, and surrounding quotes are accepted, as the quoted yellow
  // below shows.
  EXPECT_EQ(Engine::ParseColorText("Red"), kRed);
  EXPECT_EQ(Engine::ParseColorText("#gg0000"), std::nullopt);
  EXPECT_EQ(Engine::ParseColorText("\"yellow\"")->r, 1.0f);
  EXPECT_EQ(Engine::ParseColorText(""), std::nullopt);
}
