#include "platform/content/ColorFieldCodec.hpp"

#include <cctype>
#include <string>

namespace Engine {
namespace {

bool ParseHexColor(const std::string& text, Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
    if (!std::isxdigit(static_cast<unsigned char>(text[i])) || !std::isxdigit(static_cast<unsigned char>(text[i + 1]))) {
      return false;
    }
    channels[channel] = static_cast<float>(std::stoi(text.substr(i, 2), nullptr, 16)) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace

void FieldCodec<Color>::Read(const nlohmann::json& value, Color& out, const FieldScope& scope) {
  if (value.is_string()) {
    if (!ParseHexColor(value.get<std::string>(), out)) {
      scope.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + Detail::DescribeJson(value));
    }
    return;
  }
  static const char* const keys[] = {"r", "g", "b", "a"};
  // A channel left out keeps its starting value, so an alpha left out stays opaque.
  float channels[4] = {0, 0, 0, 1};
  Detail::ReadComponents(value, scope, channels, 3, 4, keys);
  out = {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Engine
