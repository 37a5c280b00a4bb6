/*
 * Turns colour text into a Color: enclosing quotes come off first, then a leading # selects hex
 * parsing and everything else goes to a name table. Failure yields nullopt, not a partly filled
 * colour.
 */
#include "platform/math/ColorText.hpp"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Engine {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Two digits make one channel, high digit first: "ff8000" gives 1, 128/255 (about 0.502) and 0,
// and alpha keeps its preset 1 because there is no fourth pair.
std::optional<Color> ParseHex(std::string_view digits) {
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  std::array<float, 4> channels{1, 1, 1, 1};
  for (size_t i = 0; i < digits.size(); i += 2) {
    int high = HexDigit(digits[i]), low = HexDigit(digits[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> ParseColorText(std::string_view text) {
  // The size test keeps a lone quote from matching as both ends, where size - 2 would wrap around.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
  static const std::pair<std::string_view, Color> names[] = {
      {"red", {1, 0, 0, 1}},        {"green", {0, 1, 0, 1}},     {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},     {"yellow", {1, 0.92f, 0.016f, 1}},
      {"cyan", {0, 1, 1, 1}},       {"magenta", {1, 0, 1, 1}},   {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.63f, 0.13f, 0.94f, 1}},
      {"clear", {0, 0, 0, 0}},
  };
  std::string lower(text);
  // The cast is needed because std::tolower is undefined for negative values, which non-ASCII
  // bytes have where char is signed.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [name, color] : names) {
    if (lower == name) return color;
  }
  return std::nullopt;
}

}  // namespace Engine
