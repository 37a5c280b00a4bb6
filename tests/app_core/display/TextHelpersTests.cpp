/*
 * Pins down the exact strings produced by two text helpers: rich-text tags around a string, and
 * large numbers shortened with letter suffixes. Each check is a plain call compared with a
 * literal, with no shared state between the tests. The expected texts fix spacing, rounding and
 * letter case, so a changed default format shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app_core/display/NumericDisplayUtils.hpp"
#include "app_core/display/PrettyPrint.hpp"

using BrannicGames::Toolbox::PrettyPrint::PrettyPrint;
using Vantorel::Core::NumericDisplayUtils;

TEST(PrettyPrint, WrapsTextInRichTextTags) {
  EXPECT_EQ(PrettyPrint::Bold("x"), "<b>x</b>");
  EXPECT_EQ(PrettyPrint::Italic("x"), "<i>x</i>");
  EXPECT_EQ(PrettyPrint::Red("x"), "<color=#FF0000>x</color>");
  EXPECT_EQ(PrettyPrint::Green("x"), "<color=#00FF00>x</color>");
  EXPECT_EQ(PrettyPrint::Blue("x"), "<color=#0000FF>x</color>");
  EXPECT_EQ(PrettyPrint::Yellow("x"), "<color=#FFEB04>x</color>");
  EXPECT_EQ(PrettyPrint::Cyan("x"), "<color=#00FFFF>x</color>");
  EXPECT_EQ(PrettyPrint::Magenta("x"), "<color=#FF00FF>x</color>");
  EXPECT_EQ(PrettyPrint::White("x"), "<color=#FFFFFF>x</color>");
  EXPECT_EQ(PrettyPrint::Orange("x"), "<color=#ffa500ff>x</color>");
  // The channel 0.5 becomes 0.5 * 255 = 127.5, rounded up to 128, hex 80. The alpha of 0.2 leaves
  // no trace in the tag.
  EXPECT_EQ(PrettyPrint::Paint("x", Vantorel::RgbaColor{0.5f, 0.0f, 1.0f, 0.2f}), "<color=#8000FF>x</color>");
  EXPECT_EQ(PrettyPrint::Paint("x", Vantorel::RgbaColor{0.5f, 0.0f, 1.0f, 0.2f}), "<color=#8000FF>x</color>");
  EXPECT_EQ(PrettyPrint::Bold(PrettyPrint::Red("a")) + PrettyPrint::Italic("b"),
            "<b><color=#FF0000>a</color></b><i>b</i>");
}

TEST(NumericDisplayUtils, ShortensLargeNumbersWithLetterSuffixes) {
  struct Case {
    double value;
    std::string text;
  };
  // The suffix is chosen before rounding, so 999999 stays in thousands and prints as 1000.00 K.
  // Letter pairs start at 1e15 with aa and advance every three powers of ten: 1e93 is (93 - 15) /
  // 3 = 26 steps on, one past az, hence ba. Below 1000 the suffix is empty but the default format
  // keeps its space.
  const std::vector<Case> cases = {
      {1500, "1.50 K"},          {2000000, "2.00 M"},        {15000, "15.00 K"},  {999999, "1000.00 K"},
      {123456789, "123.46 M"},   {4.2e9, "4.20 B"},          {7e12, "7.00 T"},    {1e15, "1.00 aa"},
      {3.5e19, "35.00 ab"},      {1e93, "1.00 ba"},          {500, "500.00 "},    {0.5, "0.50 "},
      {-1500, "-1.50 K"},        {0, "0.00 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(NumericDisplayUtils::Abbreviate(c.value, ""), c.text);
  }
  EXPECT_EQ(NumericDisplayUtils::Abbreviate(INFINITY, ""), "Infinity");
  EXPECT_EQ(NumericDisplayUtils::Abbreviate(1500, "{0:F1}{1}"), "1.5K");
}

TEST(NumericDisplayUtils, UsesThePlainFormatBelowAThousand) {
  // The second argument formats values below 1000 and the third those from 1000 up; the suffix
  // placeholder is still filled, with nothing, below the limit.
  EXPECT_EQ(NumericDisplayUtils::Abbreviate(999, "{0:N0}[{1}]", "{0}|{1}"), "999[]");
  EXPECT_EQ(NumericDisplayUtils::Abbreviate(1000, "{0:N0}[{1}]", "{0}|{1}"), "1|K");
  EXPECT_EQ(NumericDisplayUtils::Abbreviate(25000, "{0:N0}", "{0:F1} {1}"), "25.0 K");
  // The arguments are a mantissa and a power of ten: 1.5 * 10^4 is 15000. The exponent's remainder
  // after division by three moves into the number, so 4 gives 15.00 with K.
  EXPECT_EQ(NumericDisplayUtils::AddLetterSuffix(1.5, 4, ""), "15.00 K");
  // 95 is 93 + 2, so the mantissa grows to 2 * 100 = 200 under the suffix for 1e93.
  EXPECT_EQ(NumericDisplayUtils::AddLetterSuffix(2.0, 95, "{0} {1}"), "200 ba");
}
