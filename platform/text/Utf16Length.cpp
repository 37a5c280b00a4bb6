#include "platform/text/Utf16Length.hpp"

namespace Engine {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The length of the well-formed sequence that starts at `at`, or 0 when there is none there.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  if (lead < 0x80u) return 1;
  if (lead >= 0xC2u && lead <= 0xDFu) length = 2;
  else if (lead >= 0xE0u && lead <= 0xEFu) length = 3;
  else if (lead >= 0xF0u && lead <= 0xF4u) length = 4;
  else return 0;
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return 0;
  }
  const auto second = static_cast<unsigned char>(text[at + 1]);
  // Overlong forms, surrogates and values beyond U+10FFFF are not characters.
  if (lead == 0xE0u && second < 0xA0u) return 0;
  if (lead == 0xEDu && second > 0x9Fu) return 0;
  if (lead == 0xF0u && second < 0x90u) return 0;
  if (lead == 0xF4u && second > 0x8Fu) return 0;
  return length;
}

}  // namespace

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::size_t length = SequenceLength(utf8, at);
    if (length == 0) {
      ++units;
      ++at;
      continue;
    }
    units += length == 4 ? 2 : 1;
    at += length;
  }
  return units;
}

}  // namespace Engine
