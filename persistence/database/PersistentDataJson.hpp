#pragma once

// How the key-value store turns values into JSON text and back. Reads convert exactly: a stored
// number that does not fit the type read, or is not whole where a whole number is read, is an
// error, never a cut-down or undefined value, at the top level and inside lists, sets, maps, pairs
// and tuples alike. Writes refuse what could not be read back.

#include <array>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <nlohmann/json.hpp>

namespace BrannicGames::PersistentDataJson {

// Stored texts nest at most this deep; deeper text is refused as unreadable.
inline constexpr int MaxDepth = 64;

nlohmann::json Parse(const std::string& text);
// The name of the requested type in the unreadable-data error line.
std::string TypeName(const std::type_info& type);
void LogUnreadable(const std::string& error, const std::string& typeName, const std::string& text);

// The text to store for the value, or, when it could not be read back as it was (NaN or an
// infinity, which JSON has no number for; text that is not UTF-8; nesting deeper than
// MaxDepth), no text and the refusal logged as an error naming the key.
std::optional<std::string> Serialize(const std::string& valueKey, const nlohmann::json& json);

[[noreturn]] void ThrowOutOfRange(const nlohmann::json& json);
// Throws the type error nlohmann raises for a value of the wrong kind ("type must be ...").
[[noreturn]] void ThrowWrongType(const nlohmann::json& json, const std::string& expected);

template <class T>
T Read(const nlohmann::json& json);

namespace Detail {

template <class T>
inline constexpr bool IsStdArray = false;
template <class U, std::size_t N>
inline constexpr bool IsStdArray<std::array<U, N>> = true;

template <class T>
inline constexpr bool IsPairOrTuple = false;
template <class A, class B>
inline constexpr bool IsPairOrTuple<std::pair<A, B>> = true;
template <class... Items>
inline constexpr bool IsPairOrTuple<std::tuple<Items...>> = true;

template <class T>
concept Map = requires {
  typename T::key_type;
  typename T::mapped_type;
} && requires(T map, typename T::key_type key, typename T::mapped_type value) {
  map.emplace(std::move(key), std::move(value));
};

template <class T>
concept TextKeyedMap = Map<T> && std::same_as<typename T::key_type, std::string>;

// Lists and sets (not text, which is a JSON string, and not maps).
template <class T>
concept Sequence = !std::same_as<T, std::string> && !Map<T> && requires {
  typename T::value_type;
} && requires(T sequence, typename T::value_type item) { sequence.insert(sequence.end(), std::move(item)); };

// The whole number's significant bits fit the floating type's mantissa, so it converts exactly.
template <std::floating_point T>
bool FitsExactly(std::uint64_t magnitude) {
  if (magnitude == 0) return true;
  return std::bit_width(magnitude) - std::countr_zero(magnitude) <= std::numeric_limits<T>::digits;
}

template <std::integral T>
T ReadInteger(const nlohmann::json& json) {
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (!std::in_range<T>(value)) ThrowOutOfRange(json);
    return static_cast<T>(value);
  }
  if (json.is_number_integer()) {
    const auto value = json.get<std::int64_t>();
    if (!std::in_range<T>(value)) ThrowOutOfRange(json);
    return static_cast<T>(value);
  }
  ThrowWrongType(json, "an integer");
}

template <std::floating_point T>
T ReadFloating(const nlohmann::json& json) {
  if (json.is_number_float()) {
    const double value = json.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max()))
      ThrowOutOfRange(json);
    return static_cast<T>(value);
  }
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (!FitsExactly<T>(value)) ThrowOutOfRange(json);
    return static_cast<T>(value);
  }
  if (json.is_number_integer()) {
    const auto value = json.get<std::int64_t>();
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (!FitsExactly<T>(magnitude)) ThrowOutOfRange(json);
    return static_cast<T>(value);
  }
  ThrowWrongType(json, "a number");
}

template <class T>
T ReadSequence(const nlohmann::json& json) {
  if (!json.is_array()) ThrowWrongType(json, "an array");
  T sequence;
  for (const auto& item : json) sequence.insert(sequence.end(), Read<typename T::value_type>(item));
  return sequence;
}

template <class T>
T ReadStdArray(const nlohmann::json& json) {
  T items{};
  if (!json.is_array() || json.size() != items.size())
    ThrowWrongType(json, "an array of " + std::to_string(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = Read<typename T::value_type>(json[i]);
  return items;
}

template <class T>
T ReadMap(const nlohmann::json& json) {
  T map;
  if constexpr (TextKeyedMap<T>) {
    if (!json.is_object()) ThrowWrongType(json, "an object");
    for (const auto& [key, value] : json.items())
      map.emplace(typename T::key_type(key), Read<typename T::mapped_type>(value));
  } else {
    // Maps with other keys are stored as arrays of [key, value] pairs.
    if (!json.is_array()) ThrowWrongType(json, "an array of pairs");
    for (const auto& item : json)
      map.emplace(Read<std::pair<typename T::key_type, typename T::mapped_type>>(item));
  }
  return map;
}

template <class T>
T ReadPairOrTuple(const nlohmann::json& json) {
  constexpr std::size_t size = std::tuple_size_v<T>;
  if (!json.is_array() || json.size() != size) ThrowWrongType(json, "an array of " + std::to_string(size));
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return T(Read<std::remove_cv_t<std::tuple_element_t<I, T>>>(json[I])...);
  }(std::make_index_sequence<size>{});
}

}  // namespace Detail

// Reads a JSON value as T, exactly, or throws a std::exception saying why. nlohmann reads bool and
// std::string (ahead of the integer and sequence branches) and records with their own from_json.
template <class T>
T Read(const nlohmann::json& json) {
  if constexpr (std::same_as<T, nlohmann::json>) {
    return json;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(Read<std::underlying_type_t<T>>(json));
  } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {  // NOLINT(bugprone-branch-clone)
    return json.get<T>();
  } else if constexpr (std::integral<T>) {
    return Detail::ReadInteger<T>(json);
  } else if constexpr (std::floating_point<T>) {
    return Detail::ReadFloating<T>(json);
  } else if constexpr (Detail::IsPairOrTuple<T>) {
    return Detail::ReadPairOrTuple<T>(json);
  } else if constexpr (Detail::IsStdArray<T>) {
    return Detail::ReadStdArray<T>(json);
  } else if constexpr (Detail::Map<T>) {
    return Detail::ReadMap<T>(json);
  } else if constexpr (Detail::Sequence<T>) {
    return Detail::ReadSequence<T>(json);
  } else {
    return json.get<T>();
  }
}

}  // namespace BrannicGames::PersistentDataJson
