/*
 * Wraps text in rich-text tags and returns a new string. The named colours all go through one of
 * the two Paint overloads: those given as bytes become an RgbaColor whose hex text is computed
 * once and then cached, while Orange hands over finished colour text.
 */
#include "app_core/display/PrettyPrint.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/math/Math.hpp"

namespace BrannicGames::Toolbox::PrettyPrint {
namespace {

using Vantorel::RgbaColor;

// Gives the cache's map a strict order over all four channels. Alpha counts too, so colours
// differing only in alpha get separate entries with the same text.
struct ColorOrder {
  bool operator()(const RgbaColor& x, const RgbaColor& y) const {
    return std::tie(x.r, x.g, x.b, x.a) < std::tie(y.r, y.g, y.b, y.a);
  }
};

// Alpha is left out of the result.
std::string ToHexRgb(const RgbaColor& colour) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string hex;
  for (float channel : {colour.r, colour.g, colour.b}) {
    // Clamping keeps the value within 0 to 255, so two digits are enough. Rounding brings back the
    // byte given to FromBytes: 0xEB is stored as 235 / 255, returns as 235 and is written "EB".
    const int value = Engine::Math::RoundToInt(std::clamp(channel, 0.0f, 1.0f) * 255.0f);
    hex += digits[(value >> 4) & 0xF];
    hex += digits[value & 0xF];
  }
  return hex;
}

// Colours seen before keep their text; lines are written from more than one place.
std::string CachedHex(const RgbaColor& colour) {
  static std::mutex mutex;
  static std::map<RgbaColor, std::string, ColorOrder> ColorCache;
  // Held across both lookup and insertion; the text is returned as a copy, made before the lock is
  // released.
  std::lock_guard lock(mutex);
  auto found = ColorCache.find(colour);
  if (found != ColorCache.end()) return found->second;
  return ColorCache.emplace(colour, ToHexRgb(colour)).first->second;
}

}  // namespace

std::string PrettyPrint::Paint(const std::string& text, const RgbaColor& colour) {
  return "<color=#" + CachedHex(colour) + ">" + text + "</color>";
}

std::string PrettyPrint::Paint(const std::string& text, const std::string& colour) {
  return "<color=" + colour + ">" + text + "</color>";
}

std::string PrettyPrint::Red(const std::string& text) { return Paint(text, RgbaColor::FromBytes(0xFF, 0x00, 0x00)); }
std::string PrettyPrint::Green(const std::string& text) { return Paint(text, RgbaColor::FromBytes(0x00, 0xFF, 0x00)); }
std::string PrettyPrint::Blue(const std::string& text) { return Paint(text, RgbaColor::FromBytes(0x00, 0x00, 0xFF)); }
std::string PrettyPrint::Yellow(const std::string& text) { return Paint(text, RgbaColor::FromBytes(0xFF, 0xEB, 0x04)); }
std::string PrettyPrint::Cyan(const std::string& text) { return Paint(text, RgbaColor::FromBytes(0x00, 0xFF, 0xFF)); }
std::string PrettyPrint::Magenta(const std::string& text) { return Paint(text, RgbaColor::FromBytes(0xFF, 0x00, 0xFF)); }
std::string PrettyPrint::White(const std::string& text) { return Paint(text, RgbaColor::FromBytes(0xFF, 0xFF, 0xFF)); }
// Uses the text overload, so the "#" and the alpha digits are part of the argument and the cache
// is not involved.
std::string PrettyPrint::Orange(const std::string& text) { return Paint(text, std::string("#ffa500ff")); }

std::string PrettyPrint::Bold(const std::string& text) { return "<b>" + text + "</b>"; }
std::string PrettyPrint::Italic(const std::string& text) { return "<i>" + text + "</i>"; }

}  // namespace BrannicGames::Toolbox::PrettyPrint
