#include "platform/text/EnumNames.hpp"

#include <charconv>
#include <optional>
#include <vector>

#include "platform/text/FormatException.hpp"

namespace Engine::Detail {
namespace {

std::uint64_t MaskToSize(std::uint64_t bits, std::uint8_t size) {
  if (size >= 8) return bits;
  return bits & ((std::uint64_t{1} << (size * 8U)) - 1U);
}

const RawEnumEntry* FindByValue(const EnumInfo& info, std::uint64_t bits) {
  for (const RawEnumEntry& entry : info.sorted) {
    if (entry.bits == bits) return &entry;
  }
  return nullptr;
}

// .NET's flags formatting: the single name of the value, else the names of the flags that make
// it up (taken greedily from the largest value down), written in ascending value order.
std::optional<std::string> FlagsText(const EnumInfo& info, std::uint64_t bits) {
  const auto& values = info.sorted;
  if (bits == 0) {
    if (!values.empty() && values[0].bits == 0) return std::string(values[0].name);
    return std::string("0");
  }
  auto index = static_cast<std::ptrdiff_t>(values.size()) - 1;
  while (index >= 0) {
    const auto& entry = values[static_cast<std::size_t>(index)];
    if (entry.bits == bits) return std::string(entry.name);
    if (entry.bits < bits) break;
    --index;
  }
  std::vector<std::size_t> found;
  std::uint64_t rest = bits;
  while (index >= 0) {
    const std::uint64_t current = values[static_cast<std::size_t>(index)].bits;
    if (index == 0 && current == 0) break;
    if ((rest & current) == current) {
      rest -= current;
      found.push_back(static_cast<std::size_t>(index));
    }
    --index;
  }
  if (rest != 0) return std::nullopt;
  std::string text;
  for (auto it = found.rbegin(); it != found.rend(); ++it) {
    if (!text.empty()) text += ", ";
    text += values[*it].name;
  }
  return text;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool NamesEqual(std::string_view a, std::string_view b, bool ignoreCase) {
  if (a.size() != b.size()) return false;
  if (!ignoreCase) return a == b;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

enum class NumericParse { Ok, NotANumber, Overflow };

NumericParse ParseNumber(const EnumInfo& info, std::string_view text, std::uint64_t& bits) {
  bool negative = false;
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return NumericParse::NotANumber;
  std::uint64_t magnitude = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (result.ec == std::errc::result_out_of_range) return NumericParse::Overflow;
  if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
    return NumericParse::NotANumber;
  }
  const unsigned bitsCount = info.size * 8U;
  if (info.isSigned) {
    const std::uint64_t maxPositive = (std::uint64_t{1} << (bitsCount - 1U)) - 1U;
    if (negative) {
      if (magnitude > maxPositive + 1U) return NumericParse::Overflow;
      bits = ~magnitude + 1U;  // two's complement, sign-extended to 64 bits
    } else {
      if (magnitude > maxPositive) return NumericParse::Overflow;
      bits = magnitude;
    }
  } else {
    const std::uint64_t max = bitsCount >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bitsCount) - 1U;
    if (negative && magnitude != 0) return NumericParse::Overflow;
    if (magnitude > max) return NumericParse::Overflow;
    bits = magnitude;
  }
  return NumericParse::Ok;
}

}  // namespace

std::string EnumNumberText(const EnumInfo& info, std::uint64_t bits) {
  if (info.isSigned) return std::to_string(static_cast<std::int64_t>(bits));
  return std::to_string(MaskToSize(bits, info.size));
}

std::string EnumToText(const EnumInfo& info, std::uint64_t bits) {
  if (info.flags) {
    if (auto text = FlagsText(info, bits)) return *text;
    return EnumNumberText(info, bits);
  }
  if (const RawEnumEntry* entry = FindByValue(info, bits)) return std::string(entry->name);
  return EnumNumberText(info, bits);
}

std::string EnumToText(const EnumInfo& info, std::uint64_t bits, std::string_view format) {
  if (format.empty()) return EnumToText(info, bits);
  if (format.size() == 1) {
    switch (format[0]) {
      case 'G':
      case 'g':
        return EnumToText(info, bits);
      case 'D':
      case 'd':
        return EnumNumberText(info, bits);
      case 'X':
      case 'x': {
        static constexpr char kHex[] = "0123456789ABCDEF";
        const std::uint64_t value = MaskToSize(bits, info.size);
        std::string text(static_cast<std::size_t>(info.size) * 2U, '0');
        for (std::size_t i = 0; i < text.size(); ++i) {
          text[text.size() - 1 - i] = kHex[(value >> (4U * i)) & 0xFU];
        }
        return text;
      }
      case 'F':
      case 'f':
        if (auto text = FlagsText(info, bits)) return *text;
        return EnumNumberText(info, bits);
      default:
        break;
    }
  }
  throw FormatException("Format string can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\" "
                        "for an enum, not \"" + std::string(format) + "\"");
}

bool EnumParse(const EnumInfo& info, std::string_view text, bool ignoreCase, std::uint64_t& bits) {
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty()) return false;
  const char first = trimmed.front();
  if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
    std::uint64_t value = 0;
    switch (ParseNumber(info, trimmed, value)) {
      case NumericParse::Ok:
        bits = value;
        return true;
      case NumericParse::Overflow:
        return false;
      case NumericParse::NotANumber:
        break;  // try names, as .NET does
    }
  }

  std::uint64_t result = 0;
  std::string_view rest = trimmed;
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::string_view part = Trim(rest.substr(0, comma));
    if (part.empty()) return false;
    // An exact match wins; with ignoreCase, then the first name equal ignoring ASCII case.
    const RawEnumEntry* match = nullptr;
    for (const RawEnumEntry& entry : info.entries) {
      if (entry.name == part) {
        match = &entry;
        break;
      }
    }
    if (match == nullptr && ignoreCase) {
      for (const RawEnumEntry& entry : info.entries) {
        if (NamesEqual(entry.name, part, true)) {
          match = &entry;
          break;
        }
      }
    }
    if (match == nullptr) return false;
    result |= match->bits;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  bits = result;
  return true;
}

}  // namespace Engine::Detail
