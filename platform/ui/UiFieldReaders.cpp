/*
 * Turns content fields into UI values, accepting a readable text form beside the plain one. Both
 * readers look the field up first and return when it is absent, then branch on whether the JSON
 * value is a string. They assign the result once the value has proved good, and rely on Fail
 * throwing to stop there.
 */
#include "platform/ui/UiFieldReaders.hpp"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/content/ColorFieldCodec.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/math/ColorText.hpp"

namespace Engine {

namespace {

constexpr std::pair<std::string_view, TextAnchor> kAnchorNames[] = {
    {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight},
};

}  // namespace

void ReadTextAnchorField(const FieldReader& fields, std::string_view name, TextAnchor& out) {
  const nlohmann::json* value = fields.Find(name);
  if (!value) return;
  if (value->is_string()) {
    // Names must match exactly, case included: "upperleft" fails rather than falling through to
    // the number form.
    for (const auto& [anchorName, anchor] : kAnchorNames) {
      if (value->get<std::string>() == anchorName) {
        out = anchor;
        return;
      }
    }
    fields.Scope(name).Fail(Detail::DescribeJson(*value) + " is not a text anchor");
  }
  int index = Detail::ReadIntegral<int>(*value, fields.Scope(name));
  // Checked before the cast, so no number outside the enum's range reaches the caller: 8 gives
  // LowerRight, 9 fails.
  if (index < 0 || index > static_cast<int>(TextAnchor::LowerRight)) {
    fields.Scope(name).Fail("text anchor " + std::to_string(index) + " is out of range");
  }
  out = static_cast<TextAnchor>(index);
}

void ReadColorField(const FieldReader& fields, std::string_view name, Color& out) {
  const nlohmann::json* value = fields.Find(name);
  if (!value) return;
  if (value->is_string()) {
    auto parsed = ParseColorText(value->get<std::string>());
    if (!parsed) fields.Scope(name).Fail("expected a colour, got " + Detail::DescribeJson(*value));
    out = *parsed;
    return;
  }
  // A value that is not a string, such as an [r, g, b] list, goes to the Color codec, which does
  // its own checking.
  fields.Read(name, out);
}

}  // namespace Engine
