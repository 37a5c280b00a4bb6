/*
 * Feeds small JSON texts through ReadColor and compares the Color that comes back, or inspects the
 * ContentException that a malformed value raises.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/ColorFieldCodec.hpp"
#include "platform/content/ContentException.hpp"
#include "platform/content/FieldReader.hpp"

using Engine::Color;

namespace {

Color ReadColor(const std::string& value) {
  nlohmann::json object = nlohmann::json::parse(R"({"color": )" + value + "}");
  Engine::FieldReader fields(object, nullptr, "Tint.json");
  // Starts from values that no case expects, so a read that left the colour untouched would fail
  // the comparison.
  Color color{0.1f, 0.2f, 0.3f, 0.4f};
  fields.Read("color", color);
  return color;
}

}  // namespace

TEST(ColorField, ReadsListsObjectsAndHexTextWithAlphaOpaqueWhenLeftOut) {
  struct Case {
    const char* json;
    Color expected;
  };
  // Two hex digits make one channel, divided by 255: 80 is 128, giving 128 / 255, and a trailing
  // 40 is 64, giving an alpha of 64 / 255.
  const Case cases[] = {
      {"[1, 0.5, 0]", {1, 0.5f, 0, 1}},
      {"[1, 0.5, 0, 0.25]", {1, 0.5f, 0, 0.25f}},
      {R"({"r": 0, "g": 1, "b": 0})", {0, 1, 0, 1}},
      {R"({"r": 0, "g": 1, "b": 0, "a": 0})", {0, 1, 0, 0}},
      {R"("#FF8000")", {1, 128 / 255.0f, 0, 1}},
      {R"("#ff800040")", {1, 128 / 255.0f, 0, 64 / 255.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(ReadColor(c.json), c.expected);
  }
}

TEST(ColorField, RefusesWhatIsNotAColourNamingTheField) {
  for (const char* json : {R"("red")", R"("#FF80")", R"("#GG0000")", "[1, 0]", "[1, 0, 0, 1, 1]", "true"}) {
    SCOPED_TRACE(json);
    try {
      ReadColor(json);
      // Without this a bad value that was accepted would let the case pass unnoticed.
      ADD_FAILURE() << "read";
    } catch (const Engine::ContentException& error) {
      EXPECT_NE(std::string(error.what()).find("Tint.json"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("color"), std::string::npos) << error.what();
    }
  }
}
