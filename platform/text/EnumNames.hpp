#pragma once

// Enum values as text, with the rules of C#'s Enum.ToString() and Enum.TryParse.
//
// Registration is done once by the enum's owner, right after the enum's definition, with a macro
// placed in the enum's own namespace (for an enum nested in a class: the namespace enclosing the
// class) or in the global namespace:
//
//   namespace Vantorel {
//   enum class Teams { Neutral, Player, Enemy };
//   ENGINE_ENUM_NAMES(Teams, {Teams::Neutral, "Neutral"}, {Teams::Player, "Player"},
//                     {Teams::Enemy, "Enemy"});
//
//   enum class UnitTraits { None = 0, Tank = 1, Melee = 2, Ranged = 4 };     // C# [Flags]
//   ENGINE_FLAGS_ENUM_NAMES(UnitTraits, {UnitTraits::None, "None"}, {UnitTraits::Tank, "Tank"},
//                           {UnitTraits::Melee, "Melee"}, {UnitTraits::Ranged, "Ranged"});
//   }
//
// The macro defines a constexpr (hence inline) function that is found by argument-dependent
// lookup, so it works from any header without ODR problems; a static_assert in the macro refuses a
// placement where the table would not be found. Register before the first use of the enum as
// text in a translation unit (i.e. in the enum's header).
//
// Rules (as .NET):
//  - a value with a name gives the name; when two names share a value, the first registered wins;
//  - a flags enum value that is a combination gives the names of its flags joined by ", " in
//    ascending value order ("Tank, Melee"); 0 gives the name of the zero value if registered,
//    else "0";
//  - a value that names cannot express gives its number as decimal text;
//  - an enum without registered names always formats as its number.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Brings the global namespace into the lookup of registrations made at global scope.
struct EngineEnumNamesAnchor {};

namespace Engine {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

namespace Detail {

// One registered name with its value as 64 bits (sign-extended for signed underlying types),
// which is also the order .NET sorts enum values in (as unsigned 64-bit numbers).
struct RawEnumEntry {
  std::uint64_t bits = 0;
  std::string_view name;
};

// The non-template view of an enum's names that the text code works on.
struct EnumInfo {
  std::span<const RawEnumEntry> entries;  // registration order
  std::span<const RawEnumEntry> sorted;   // ascending by bits, one entry per value (first name)
  bool flags = false;
  bool isSigned = false;
  std::uint8_t size = 4;  // bytes of the underlying type
};

std::string EnumToText(const EnumInfo& info, std::uint64_t bits);
// Enum.ToString(format): "G"/"g"/"" names, "D"/"d" decimal, "X"/"x" hex, "F"/"f" flags-style.
// Throws Engine::FormatException for any other format.
std::string EnumToText(const EnumInfo& info, std::uint64_t bits, std::string_view format);
bool EnumParse(const EnumInfo& info, std::string_view text, bool ignoreCase, std::uint64_t& bits);
std::string EnumNumberText(const EnumInfo& info, std::uint64_t bits);

template <class E, class Anchor>
struct EnumTag {};

template <class E, std::size_t N>
struct EnumTable {
  bool flags;
  std::array<EnumEntry<E>, N> entries;
};

template <class E, bool Flags, std::size_t N>
constexpr EnumTable<E, N> MakeEnumTable(const EnumEntry<E> (&entries)[N]) {
  EnumTable<E, N> table{Flags, {}};
  for (std::size_t i = 0; i < N; ++i) table.entries[i] = entries[i];
  return table;
}

// Poison declaration: ordinary lookup stops here, argument-dependent lookup finds the tables.
void EngineEnumNameTable() = delete;

template <class E>
concept HasEnumNameTable =
    std::is_enum_v<E> && requires { EngineEnumNameTable(EnumTag<E, ::EngineEnumNamesAnchor>{}); };

template <class E>
constexpr std::uint64_t EnumBits(E value) {
  using U = std::underlying_type_t<E>;
  if constexpr (std::is_signed_v<U>) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<U>(value)));
  } else {
    return static_cast<std::uint64_t>(static_cast<U>(value));
  }
}

template <class E>
constexpr E EnumFromBits(std::uint64_t bits) {
  using U = std::underlying_type_t<E>;
  return static_cast<E>(static_cast<U>(bits));
}

}  // namespace Detail

// EnumNames<E>: the registered names of E (registration order), their count and whether E is a
// flags enum. For an enum without registration, registered is false and count 0.
template <class E>
struct EnumNames {
  static constexpr bool registered = false;
  static constexpr bool flags = false;
  static constexpr std::size_t count = 0;
  static constexpr std::span<const EnumEntry<E>> entries{};
};

template <class E>
  requires Detail::HasEnumNameTable<E>
struct EnumNames<E> {
  static constexpr auto table = EngineEnumNameTable(Detail::EnumTag<E, ::EngineEnumNamesAnchor>{});
  static constexpr bool registered = true;
  static constexpr bool flags = table.flags;
  static constexpr std::size_t count = table.entries.size();
  static constexpr std::span<const EnumEntry<E>> entries{table.entries};
};

namespace Detail {

template <class E>
struct EnumInfoHolder {
  static constexpr std::size_t N = EnumNames<E>::count;

  static constexpr std::array<RawEnumEntry, N> MakeRaw() {
    std::array<RawEnumEntry, N> raw{};
    for (std::size_t i = 0; i < N; ++i) {
      raw[i] = RawEnumEntry{EnumBits(EnumNames<E>::entries[i].value), EnumNames<E>::entries[i].name};
    }
    return raw;
  }

  struct Sorted {
    std::array<RawEnumEntry, N> items{};
    std::size_t size = 0;
  };

  // Stable insertion sort by value, then one entry per value: the first registered name.
  static constexpr Sorted MakeSorted() {
    Sorted out{};
    for (std::size_t i = 0; i < N; ++i) {
      const RawEnumEntry entry = raw[i];
      bool duplicate = false;
      for (std::size_t k = 0; k < out.size; ++k) {
        if (out.items[k].bits == entry.bits) duplicate = true;
      }
      if (duplicate) continue;
      std::size_t pos = out.size;
      while (pos > 0 && out.items[pos - 1].bits > entry.bits) {
        out.items[pos] = out.items[pos - 1];
        --pos;
      }
      out.items[pos] = entry;
      ++out.size;
    }
    return out;
  }

  // All registered values in .NET's Enum.GetValues order: ascending by value taken as an unsigned
  // number, duplicates kept (stable).
  static constexpr std::array<E, N> MakeValues() {
    std::array<E, N> values{};
    std::array<std::uint64_t, N> keys{};
    for (std::size_t i = 0; i < N; ++i) {
      E value = EnumNames<E>::entries[i].value;
      std::uint64_t key = EnumBits(value);
      std::size_t pos = i;
      while (pos > 0 && keys[pos - 1] > key) {
        keys[pos] = keys[pos - 1];
        values[pos] = values[pos - 1];
        --pos;
      }
      keys[pos] = key;
      values[pos] = value;
    }
    return values;
  }

  static constexpr std::array<RawEnumEntry, N> raw = MakeRaw();
  static constexpr Sorted sorted = MakeSorted();
  static constexpr std::array<E, N> values = MakeValues();
  static constexpr EnumInfo info{
      std::span<const RawEnumEntry>(raw.data(), N),
      std::span<const RawEnumEntry>(sorted.items.data(), sorted.size),
      EnumNames<E>::flags,
      std::is_signed_v<std::underlying_type_t<E>>,
      static_cast<std::uint8_t>(sizeof(E)),
  };
};

template <class E>
constexpr const EnumInfo& EnumInfoOf() {
  return EnumInfoHolder<E>::info;
}

}  // namespace Detail

// The exact text of C#'s Enum.ToString() for the value.
template <class E>
  requires std::is_enum_v<E>
std::string EnumToString(E value) {
  return Detail::EnumToText(Detail::EnumInfoOf<E>(), Detail::EnumBits(value));
}

// Enum.ToString(format) with "G", "D", "X" or "F" (either case); other formats throw
// Engine::FormatException.
template <class E>
  requires std::is_enum_v<E>
std::string EnumToString(E value, std::string_view format) {
  return Detail::EnumToText(Detail::EnumInfoOf<E>(), Detail::EnumBits(value), format);
}

// Parses what EnumToString writes, as .NET's Enum.TryParse: a registered name, a list of names
// separated by commas (their values or-ed; spaces around names ignored), or a decimal number in
// the underlying type's range (also for values without a name). Names compare exactly
// (case-sensitive) unless ignoreCase. Leaves `out` unchanged and returns false on failure.
template <class E>
  requires std::is_enum_v<E>
bool TryParseEnum(std::string_view text, E& out, bool ignoreCase) {
  std::uint64_t bits = 0;
  if (!Detail::EnumParse(Detail::EnumInfoOf<E>(), text, ignoreCase, bits)) return false;
  out = Detail::EnumFromBits<E>(bits);
  return true;
}

template <class E>
  requires std::is_enum_v<E>
bool TryParseEnum(std::string_view text, E& out) {
  return TryParseEnum<E>(text, out, false);
}

// The registered values, in the order of .NET's Enum.GetValues (ascending by value taken as an
// unsigned number; duplicates kept). For values registered in ascending order this is the
// registration order.
template <class E>
  requires std::is_enum_v<E>
constexpr std::span<const E> EnumValues() {
  return std::span<const E>(Detail::EnumInfoHolder<E>::values.data(), EnumNames<E>::count);
}

// Whether the value has a registered name (Enum.IsDefined).
template <class E>
  requires std::is_enum_v<E>
constexpr bool EnumIsDefined(E value) {
  for (const auto& entry : EnumNames<E>::entries) {
    if (entry.value == value) return true;
  }
  return false;
}

}  // namespace Engine

#define ENGINE_DETAIL_ENUM_NAMES(EnumType, isFlags, ...)                                          \
  [[maybe_unused]] constexpr auto EngineEnumNameTable(                                            \
      ::Engine::Detail::EnumTag<EnumType, ::EngineEnumNamesAnchor>) noexcept {                    \
    return ::Engine::Detail::MakeEnumTable<EnumType, isFlags>({__VA_ARGS__});                     \
  }                                                                                               \
  static_assert(::Engine::Detail::HasEnumNameTable<EnumType>,                                     \
                "ENGINE_ENUM_NAMES must be placed in the namespace of the enum (for an enum in a " \
                "class: the namespace enclosing the class) or in the global namespace")

// Registers the names of a plain enum: ENGINE_ENUM_NAMES(Type, {Type::A, "A"}, {Type::B, "B"}).
#define ENGINE_ENUM_NAMES(EnumType, ...) ENGINE_DETAIL_ENUM_NAMES(EnumType, false, __VA_ARGS__)
// Registers the names of a C# [Flags] enum (combinations format as "A, B").
#define ENGINE_FLAGS_ENUM_NAMES(EnumType, ...) ENGINE_DETAIL_ENUM_NAMES(EnumType, true, __VA_ARGS__)
