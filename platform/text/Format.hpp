#pragma once

// .NET-style composite formatting (String.Format) in a fixed culture.
//
//   Engine::Format("{0} / {1}", 3, 10)          -> "3 / 10"
//   Engine::Format("{0:N0}", 1234567)            -> "1,234,567"
//   Engine::Format("{0,6:F2}|{1,-4}|", 2.5, "ab") -> "  2.50|ab  |"
//   Engine::FormatValue(0.1f)                    -> "0.1"   (C#: 0.1f.ToString())
//
// Format items are "{index[,alignment][:formatString]}"; "{{" and "}}" are literal braces.
// Arguments: integers of every width (signed char / unsigned char are numbers, char is a
// character), float, double, bool ("True"/"False"), std::string / std::string_view /
// const char* (nullptr reads as ""), enums (their registered name, see EnumNames.hpp; an enum
// without names formats as its number), and any type with a `ToString()` member returning text.
//
// Numbers follow .NET Core 3.0+ (the current .NET algorithm):
//  - standard formats C, D, E, F, G, N, P, R, X with an optional precision (0..999);
//  - custom formats with 0 # . , % ‰ E+0 E-0 \ 'literal' "literal" and up to three sections
//    (positive;negative;zero), e.g. "000", "0.00", "#,##0", "0.#", "+#;-#;0";
//  - default double/float text is the shortest text that reads back exactly ("0.1", "1E+20");
//  - F/N/E/G/P/C of float and double use the exactly rounded decimal of the binary value (ties to
//    even, as printf); custom formats round a 15-digit (float: 7-digit) image half away from zero,
//    as .NET does;
//  - NaN, "Infinity", "-Infinity".
// Culture: the invariant culture (group ",", decimal ".", currency "¤", "NaN", "Infinity"), with
// one exception: percent is written without a space, "65%" / "-65%" (en-US), because the game's
// texts show "{0:P0}" as "65%".
//
// Errors (malformed format, index beyond the arguments, a specifier the type does not take)
// throw Engine::FormatException.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text/EnumNames.hpp"
#include "platform/text/FormatException.hpp"

namespace Engine {

namespace Detail {

// One argument of a composite format, type-erased.
struct FormatArg {
  enum class Kind : std::uint8_t { Signed, Unsigned, Single, Double, Bool, Char, Text, Enum };

  Kind kind = Kind::Text;
  std::uint8_t size = 0;  // bytes of an integer or of an enum's underlying type
  bool ownsText = false;
  char character = 0;
  bool boolean = false;
  float single = 0.0f;
  double real = 0.0;
  std::int64_t signedValue = 0;
  std::uint64_t unsignedValue = 0;  // also the bits of an enum value
  std::string_view text;
  std::string ownedText;
  const EnumInfo* enumInfo = nullptr;

  std::string_view Text() const { return ownsText ? std::string_view(ownedText) : text; }
};

template <class T>
concept HasToStringMember = requires(const T& value) {
  { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
FormatArg MakeFormatArg(const T& value) {
  using V = std::remove_cvref_t<T>;
  FormatArg arg;
  if constexpr (std::is_same_v<V, bool>) {
    arg.kind = FormatArg::Kind::Bool;
    arg.boolean = value;
  } else if constexpr (std::is_same_v<V, char>) {
    arg.kind = FormatArg::Kind::Char;
    arg.character = value;
  } else if constexpr (std::is_enum_v<V>) {
    arg.kind = FormatArg::Kind::Enum;
    arg.size = static_cast<std::uint8_t>(sizeof(V));
    arg.unsignedValue = EnumBits(value);
    arg.enumInfo = &EnumInfoOf<V>();
  } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
    arg.kind = FormatArg::Kind::Signed;
    arg.size = static_cast<std::uint8_t>(sizeof(V));
    arg.signedValue = static_cast<std::int64_t>(value);
  } else if constexpr (std::is_integral_v<V> && std::is_unsigned_v<V>) {
    arg.kind = FormatArg::Kind::Unsigned;
    arg.size = static_cast<std::uint8_t>(sizeof(V));
    arg.unsignedValue = static_cast<std::uint64_t>(value);
  } else if constexpr (std::is_same_v<V, float>) {
    arg.kind = FormatArg::Kind::Single;
    arg.single = value;
  } else if constexpr (std::is_same_v<V, double> || std::is_same_v<V, long double>) {
    arg.kind = FormatArg::Kind::Double;
    arg.real = static_cast<double>(value);
  } else if constexpr (std::is_same_v<V, std::nullptr_t>) {  // NOLINT(bugprone-branch-clone): only discarded branches match
    arg.kind = FormatArg::Kind::Text;
  } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
    arg.kind = FormatArg::Kind::Text;
    if (value != nullptr) arg.text = std::string_view(value);
  } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
    arg.kind = FormatArg::Kind::Text;
    arg.text = std::string_view(value);
  } else if constexpr (HasToStringMember<V>) {
    arg.kind = FormatArg::Kind::Text;
    arg.ownsText = true;
    arg.ownedText = std::string(value.ToString());
  } else {
    static_assert(sizeof(V) == 0, "Engine::Format: unsupported argument type");
  }
  return arg;
}

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);
std::string FormatOne(const FormatArg& arg, std::string_view format);

}  // namespace Detail

// String.Format(CultureInfo.InvariantCulture, format, args...) — see the file comment.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return Detail::FormatComposite(format, {});
  } else {
    const std::array<Detail::FormatArg, sizeof...(Args)> packed{Detail::MakeFormatArg(args)...};
    return Detail::FormatComposite(format, std::span<const Detail::FormatArg>(packed));
  }
}

// value.ToString(format, CultureInfo.InvariantCulture) for one value; an empty format is the
// default text ("G").
template <class T>
std::string FormatValue(const T& value, std::string_view format = {}) {
  const Detail::FormatArg arg = Detail::MakeFormatArg(value);
  return Detail::FormatOne(arg, format);
}

}  // namespace Engine
