#include "platform/text/Format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace {

enum class FormatTestColour { Red, Green, Blue };
enum class FormatTestUnnamed { A, B, C, D };

}  // namespace

ENGINE_ENUM_NAMES(FormatTestColour, {FormatTestColour::Red, "Red"}, {FormatTestColour::Green, "Green"},
                  {FormatTestColour::Blue, "Blue"});

namespace {

using Engine::Format;
using Engine::FormatException;
using Engine::FormatValue;

struct Case {
  std::string actual;
  std::string_view expected;
};

void ExpectAll(std::initializer_list<Case> cases) {
  int row = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(c.actual, c.expected) << "row " << row;
    ++row;
  }
}

TEST(TextFormat, IndicesInAnyOrderAndReused) {
  ExpectAll({
      {Format("{0}", 42), "42"},
      {Format("{0}/{1}", 3, 10), "3/10"},
      {Format("{0} / {1}", 3, 10), "3 / 10"},
      {Format("{1} {0} {1}", "a", "b"), "b a b"},
      {Format("no items"), "no items"},
      {Format(""), ""},
      {Format("{0}{0}{0}", 7), "777"},
      {Format("{0 }", 1), "1"},
  });
}

TEST(TextFormat, DoubledBracesAreLiteral) {
  ExpectAll({
      {Format("{{0}}"), "{0}"},
      {Format("{{0}}", 5), "{0}"},
      {Format("{{{0}}}", 5), "{5}"},
      {Format("}}{{"), "}{"},
  });
}

TEST(TextFormat, Alignment) {
  ExpectAll({
      {Format("{0,5}", 42), "   42"},
      {Format("{0,-5}|", 42), "42   |"},
      {Format("{0,2}", 12345), "12345"},
      {Format("{0,5:F1}", 2.25), "  2.2"},
      {Format("{0, 4}", "x"), "   x"},
      {Format("[{0,-3}]", true), "[True]"},
      // padding counts characters (UTF-16 units, as .NET), not UTF-8 bytes
      {Format("{0,3}", "\xC3\xA9"), "  \xC3\xA9"},
  });
}

TEST(TextFormat, IntegersOfEveryWidth) {
  ExpectAll({
      {Format("{0}", std::int8_t{-5}), "-5"},
      {Format("{0}", std::uint8_t{200}), "200"},
      {Format("{0}", std::int16_t{-32768}), "-32768"},
      {Format("{0}", std::uint16_t{65535}), "65535"},
      {Format("{0}", -2147483647 - 1), "-2147483648"},
      {Format("{0}", 4294967295U), "4294967295"},
      {Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
      {Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
      {Format("{0}", 0), "0"},
  });
}

TEST(TextFormat, GroupedNumbersN) {
  ExpectAll({
      {Format("{0:N0}", 1234567), "1,234,567"},
      {Format("{0:N0}", -1234567), "-1,234,567"},
      {Format("{0:N0}", 0), "0"},
      {Format("{0:N0}", 999), "999"},
      {Format("{0:N0}", 1000), "1,000"},
      {Format("{0:N0}", std::int64_t{-9223372036854775807LL}), "-9,223,372,036,854,775,807"},
      {Format("{0:N0}", 12345.6), "12,346"},
      {Format("{0:N0}", 0.4), "0"},
      {Format("{0:N0}", 2.5), "2"},  // exact ties go to even, as .NET Core 3.0+ and printf
      {Format("{0:N0}", 3.5), "4"},
      {Format("{0:N2}", 1234.5), "1,234.50"},
      {Format("{0:N}", 1234.5), "1,234.50"},
      {Format("{0:N1}", -0.04), "-0.0"},  // .NET Core 3.0+ keeps the sign of a negative double
      {Format("{0:N0}{1}", 1500, "k"), "1,500k"},
      {Format("{0:N0}", 1234567.0f), "1,234,567"},
  });
}

TEST(TextFormat, FixedPointFRoundsTheExactBinaryValue) {
  ExpectAll({
      {Format("{0:F2}", 2.345), "2.35"},  // 2.34500000000000019984...
      {Format("{0:F2}", 1.005), "1.00"},  // 1.00499999999999989342...
      {Format("{0:F2}", 0.125), "0.12"},  // an exact tie: to even
      {Format("{0:F1}", 0.25), "0.2"},
      {Format("{0:F1}", 0.35), "0.3"},    // 0.34999999999999997779...
      {Format("{0:F0}", 0.5), "0"},
      {Format("{0:F0}", 1.5), "2"},
      {Format("{0:F0}", 2.5), "2"},
      {Format("{0:F1}", 2.25), "2.2"},
      {Format("{0:F2}", 5), "5.00"},
      {Format("{0:F}", 1234.5), "1234.50"},
      {Format("{0:F2}", -0.001), "-0.00"},
      {Format("{0:F3}", 1e-10), "0.000"},
      {Format("{0:F1}{1}", 2.75, "s"), "2.8s"},
      {Format("{0:F2}", 0.1f), "0.10"},
      {Format("{0:F1}", 1e21), "1000000000000000000000.0"},
      {Format("{0:f2}", 3.14159), "3.14"},
  });
}

TEST(TextFormat, ZeroPaddingAndCustomDigits) {
  ExpectAll({
      {Format("{2:000}", "a", "b", 7), "007"},
      {Format("{0}_{1}_{2:000}", "x", "y", 42), "x_y_042"},
      {Format("{0:000}", -7), "-007"},
      {Format("{0:000}", 12345), "12345"},
      {Format("{0:D3}", 7), "007"},
      {Format("{0:D3}", -7), "-007"},
      {Format("{0:D}", 123), "123"},
      {Format("{0:0}", 2.5), "3"},  // custom formats round half away from zero (.NET)
      {Format("{0:0}", 0.5), "1"},
      {Format("{0:0}", 1.4), "1"},
      {Format("{0:0}", 3), "3"},
      {Format("Size{0:0}-Profile{1}", 4.0f, 2), "Size4-Profile2"},
      {Format("{0:0.00}", 1.005), "1.01"},  // from the 15-digit image, as .NET
      {Format("{0:0.00}", 3.14159), "3.14"},
      {Format("{0:00.00}", 3.14159), "03.14"},
      {Format("{0:0.##}", 3.14159), "3.14"},
      {Format("{0:0.##}", 3.0), "3"},
      {Format("{0:0.#}", 1.0), "1"},
      {Format("{0:0.#}", 1.25), "1.3"},
      {Format("{0:0.#}", 0.04), "0"},
      {Format("{0:#}", 0), ""},
      {Format("{0:#,##0}", 1234567), "1,234,567"},
      {Format("{0:#,##0}", 0), "0"},
      {Format("{0:#,##0}", -1234.5), "-1,235"},
      {Format("{0:#,##0.00}", 1234.5), "1,234.50"},
      {Format("{0:0,,}", 1234567890), "1235"},
      {Format("{0:0%}", 0.5), "50%"},
      {Format("{0:0' pts'}", 5), "5 pts"},
      {Format("{0:\\#0}", 5), "#5"},
      {Format("{0:0.0E+00}", 12345), "1.2E+04"},
      {Format("{0:0.00e0}", 0.000123), "1.23e-4"},
  });
}

TEST(TextFormat, SectionedCustomFormats) {
  ExpectAll({
      {Format("{0:+#;-#;0}", 5), "+5"},
      {Format("{0:+#;-#;0}", -3), "-3"},
      {Format("{0:+#;-#;0}", 0), "0"},
      {Format("{0:+#;-#;0}", 1.5), "+2"},
      {Format("{0:+#;-#;0}", -2.5f), "-3"},
      {Format("{0:+#;-#;0}", 0.2), "0"},   // rounds to zero: the zero section
      {Format("{0:+#;-#;0}", -0.2), "0"},
      {Format("{0:+#;-#;0}", 0.0), "0"},
      {Format("{0:#;(#)}", -12), "(12)"},
      {Format("{0:#;(#)}", 12), "12"},
      {Format("{0:0;;zero}", 0), "zero"},
      {Format("{0:0;;zero}", -4), "-4"},  // an empty negative section uses the first, with a sign
  });
}

TEST(TextFormat, PercentCurrencyScientificGeneralHex) {
  ExpectAll({
      {Format("{0:P0}", 0.65), "65%"},
      {Format("{0:P0}", 0.65f), "65%"},
      {Format("{0:P0}", 1), "100%"},
      {Format("{0:P1}", 0.1234), "12.3%"},
      {Format("{0:P0}", -0.5), "-50%"},
      {Format("{0:P}", 0.5), "50.00%"},
      {Format("{0:C}", 1234.5), "\xC2\xA4" "1,234.50"},
      {Format("{0:C}", -1234.5), "(\xC2\xA4" "1,234.50)"},
      {Format("{0:E2}", 12345.678), "1.23E+004"},
      {Format("{0:e}", 0.0), "0.000000e+000"},
      {Format("{0:E0}", 25000), "3E+004"},  // integer digits round half up (.NET)
      {Format("{0:G3}", 12345.0), "1.23E+04"},
      {Format("{0:G}", 12345), "12345"},
      {Format("{0:G2}", 125), "1.3E+02"},
      {Format("{0:R}", 0.1), "0.1"},
      {Format("{0:X}", 255), "FF"},
      {Format("{0:x4}", 255), "00ff"},
      {Format("{0:X}", -1), "FFFFFFFF"},
      {Format("{0:X}", std::int8_t{-1}), "FF"},
      {Format("{0:X}", std::int64_t{-1}), "FFFFFFFFFFFFFFFF"},
  });
}

TEST(TextFormat, DefaultFloatingTextIsShortestRoundTrip) {
  ExpectAll({
      {Format("{0}", 0.5), "0.5"},
      {Format("{0}", 1.0), "1"},
      {Format("{0}", 150.0), "150"},
      {Format("{0}", 2.5), "2.5"},
      {Format("{0}", -60.0), "-60"},
      {Format("{0}", 0.1 + 0.2), "0.30000000000000004"},
      {Format("{0}", 1e20), "1E+20"},
      {Format("{0}", 1e16), "10000000000000000"},
      {Format("{0}", 1e17), "1E+17"},
      {Format("{0}", 123456789.0), "123456789"},
      {Format("{0}", 0.0001), "0.0001"},
      {Format("{0}", 0.00001), "1E-05"},
      {Format("{0}", 1.5e-300), "1.5E-300"},
      {Format("{0}", std::numeric_limits<double>::max()), "1.7976931348623157E+308"},
      {Format("{0}", 0.0), "0"},
      {Format("{0}", -0.0), "-0"},
      {Format("{0}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
      {Format("{0}", std::numeric_limits<double>::infinity()), "Infinity"},
      {Format("{0}", -std::numeric_limits<double>::infinity()), "-Infinity"},
      {Format("{0:F2}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
      {Format("{0:N0}", -std::numeric_limits<double>::infinity()), "-Infinity"},
  });
}

TEST(TextFormat, FloatFormatsAsFloat) {
  ExpectAll({
      {Format("{0}", 0.1f), "0.1"},
      {Format("{0}", 1.0f / 3.0f), "0.33333334"},
      {Format("{0}", 16777216.0f), "16777216"},
      {Format("{0}", 123456789.0f), "123456790"},
      {Format("{0}", 1e9f), "1E+09"},
      {Format("{0}", 2.5f), "2.5"},
      {Format("{0}", -0.75f), "-0.75"},
      {Format("{0}", std::numeric_limits<float>::infinity()), "Infinity"},
      {Format("{0:0.0000000000}", 0.1f), "0.1000000000"},  // custom: from the float's 7 digits
  });
}

TEST(TextFormat, BoolCharTextAndEnums) {
  const char* nullText = nullptr;
  const std::string owned = "owned";
  ExpectAll({
      {Format("{0} {1}", true, false), "True False"},
      {Format("{0}", 'x'), "x"},
      {Format("{0}", owned), "owned"},
      {Format("{0}", std::string_view("view")), "view"},
      {Format("[{0}]", nullText), "[]"},
      {Format("{0:N0}", "text ignores the specifier"), "text ignores the specifier"},
      {Format("{0}", FormatTestColour::Green), "Green"},
      {Format("{0:D}", FormatTestColour::Blue), "2"},
      {Format("{0:X}", FormatTestColour::Blue), "00000002"},
      {Format("{0,-6}|", FormatTestColour::Red), "Red   |"},
      {Format("{0}", static_cast<FormatTestColour>(9)), "9"},
      {Format("{0}", FormatTestUnnamed::D), "3"},  // no registered names: the number
  });
}

// Properties over many values: F matches the correctly rounded printf text, and the default text
// of a double or a float reads back as exactly the same value.
TEST(TextFormat, FixedMatchesPrintfAndDefaultTextRoundTrips) {
  std::mt19937_64 bits(12345);
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t raw = bits();
    double value = 0.0;
    std::memcpy(&value, &raw, sizeof(value));
    if (!std::isfinite(value)) continue;
    // Spread magnitudes around the useful range as well as over all exponents.
    if (i % 2 == 0) value = std::ldexp(std::fmod(std::fabs(value), 1.0) + 0.5, static_cast<int>(raw % 60) - 30);
    const int decimals = static_cast<int>(raw % 7);
    char expected[512];
    std::snprintf(expected, sizeof(expected), "%.*f", decimals, value);
    ASSERT_EQ(Format("{0:F" + std::to_string(decimals) + "}", value), expected) << value;

    const std::string text = Format("{0}", value);
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    const auto single = static_cast<float>(value);
    if (std::isfinite(single)) {
      const std::string singleText = Format("{0}", single);
      ASSERT_EQ(std::strtof(singleText.c_str(), nullptr), single) << singleText;
    }
  }
}

struct HasToString {
  std::string ToString() const { return "custom"; }
};

TEST(TextFormat, TypesWithToString) { EXPECT_EQ(Format("<{0}>", HasToString{}), "<custom>"); }

TEST(TextFormat, FormatValueIsToStringWithAFormat) {
  ExpectAll({
      {FormatValue(0.1f), "0.1"},
      {FormatValue(12345.6, "N0"), "12,346"},
      {FormatValue(42), "42"},
      {FormatValue(true), "True"},
      {FormatValue(FormatTestColour::Red), "Red"},
  });
}

TEST(TextFormat, IndexBeyondTheArgumentsThrows) {
  EXPECT_THROW(Format("{1}", 5), FormatException);
  EXPECT_THROW(Format("{0}"), FormatException);
  try {
    Format("a {2} b", 1, 2);
    FAIL() << "no exception";
  } catch (const FormatException& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("{2}"), std::string::npos) << message;
    EXPECT_NE(message.find("2 argument"), std::string::npos) << message;
  }
}

TEST(TextFormat, MalformedFormatsThrow) {
  const std::string_view malformed[] = {"{0", "{", "}", "a } b", "{a}", "{ 0}", "{-1}", "{0,}",
                                        "{0,x}", "{0:N0", "{0:{}", "{0;1}", "{1000000}"};
  for (std::string_view format : malformed) {
    EXPECT_THROW(Format(format, 1), FormatException) << format;
  }
}

TEST(TextFormat, SpecifiersTheTypeDoesNotTakeThrow) {
  EXPECT_THROW(Format("{0:D3}", 1.5), FormatException);
  EXPECT_THROW(Format("{0:X}", 1.5), FormatException);
  EXPECT_THROW(Format("{0:Q}", 5), FormatException);
  EXPECT_THROW(Format("{0:R}", 5), FormatException);
  EXPECT_THROW(Format("{0:N0}", FormatTestColour::Red), FormatException);
  EXPECT_THROW(Format("{0:F1000}", 1.0), FormatException);
  EXPECT_TRUE((std::is_base_of_v<std::runtime_error, FormatException>));
}

}  // namespace
