#include <gtest/gtest.h>

#include <string>

#include "platform/text/Utf16Length.hpp"

namespace {

TEST(Utf16LengthTest, CountsSixteenBitUnitsOfUtf8Text) {
  struct Case {
    const char* label;
    std::string text;
    size_t units;
  };
  const Case cases[] = {
      {"empty", "", 0},
      {"ASCII", "Knight", 6},
      {"two-byte letters", "\xC3\xA9t\xC3\xA9", 3},                  // "été"
      {"three-byte characters", "\xE2\x82\xAC\xE6\x97\xA5", 2},     // "€日"
      {"a character beyond U+FFFF is a surrogate pair", "\xF0\x9F\x98\x80", 2},
      {"mixed", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 5},
      {"a stray continuation byte", "a\x80" "b", 3},
      {"a sequence cut short", "a\xE2\x82", 3},
      {"an overlong form", "\xC0\xAF", 2},
      {"an encoded surrogate", "\xED\xA0\x80", 3},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Engine::Utf16Length(c.text), c.units);
  }
}

}  // namespace
