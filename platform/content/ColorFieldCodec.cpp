#include "platform/content/ColorFieldCodec.hpp"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/math/ColorText.hpp"

namespace Engine {

void FieldCodec<Color>::Read(const nlohmann::json& value, Color& out, const FieldScope& scope) {
  if (value.is_string()) {
    // Only the hexadecimal forms: colour names are the UI's rich-text convenience.
    const std::string text = value.get<std::string>();
    auto parsed = text.starts_with('#') ? ParseColorText(text) : std::nullopt;
    if (!parsed) scope.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + Detail::DescribeJson(value));
    out = *parsed;
    return;
  }
  static const char* const keys[] = {"r", "g", "b", "a"};
  // A channel left out keeps its starting value, so an alpha left out stays opaque.
  float channels[4] = {0, 0, 0, 1};
  Detail::ReadComponents(value, scope, channels, 3, 4, keys);
  out = {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Engine
