#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/async/Task.hpp"

namespace BrannicGames {

namespace PersistentDataJson {

// Stored texts nest at most this deep; deeper text is refused as unreadable.
inline constexpr int MaxDepth = 64;

nlohmann::json Parse(const std::string& text);
// The name of the requested type in the unreadable-data error line.
std::string TypeName(const std::type_info& type);
void LogUnreadable(const std::string& error, const std::string& typeName, const std::string& text);

// Reads a JSON value as T. Integers must be whole and fit T, so a stored value is never
// silently cut down to another number.
template <class T>
T Read(const nlohmann::json& json) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(Read<std::underlying_type_t<T>>(json));
  } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
    if (json.is_number_unsigned()) {
      auto value = json.get<std::uint64_t>();
      if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
        throw std::out_of_range("the number " + json.dump() + " is out of range");
      return static_cast<T>(value);
    }
    if (json.is_number_integer()) {
      auto value = json.get<std::int64_t>();
      if (!std::in_range<T>(value)) throw std::out_of_range("the number " + json.dump() + " is out of range");
      return static_cast<T>(value);
    }
    throw nlohmann::json::type_error::create(302, "type must be an integer, but is " + std::string(json.type_name()),
                                             &json);
  } else {
    return json.get<T>();
  }
}

}  // namespace PersistentDataJson

// The game's store of small named values (settings, tutorial steps, flags, timers), each kept
// as JSON text under its key. Reads come from memory at once; writes update memory at once and
// queue the database write.
class IPersistentData {
 public:
  virtual ~IPersistentData() = default;

  // True with the value when the key is present and its text reads as T; otherwise false and
  // T's default. Unreadable text is logged as an error and kept as it is.
  template <class T>
  bool TryGetValue(const std::string& valueKey, T& value) const {
    value = T{};
    const std::string* text = FindSerialization(valueKey);
    if (!text) return false;
    try {
      value = PersistentDataJson::Read<T>(PersistentDataJson::Parse(*text));
      return true;
    } catch (const std::exception& error) {
      PersistentDataJson::LogUnreadable(error.what(), PersistentDataJson::TypeName(typeid(T)), *text);
      value = T{};
      return false;
    }
  }

  template <class T>
  T GetValue(const std::string& valueKey, T defaultValue) const {
    T value{};
    return TryGetValue(valueKey, value) ? value : defaultValue;
  }

  template <class T>
  void SetValue(const std::string& valueKey, const T& value) {
    SetSerialization(valueKey, nlohmann::json(value).dump());
  }
  void SetValue(const std::string& valueKey, const char* value) { SetValue(valueKey, std::string(value)); }

  virtual bool HasValue(const std::string& valueKey) const = 0;
  virtual void DeleteValue(const std::string& valueKey) = 0;
  virtual void Clear() = 0;
  // Reloads memory from the table, once the requests queued before it have run.
  virtual Engine::Task<void> Reset() = 0;

 protected:
  // The stored text of the key, or null.
  virtual const std::string* FindSerialization(const std::string& valueKey) const = 0;
  virtual void SetSerialization(const std::string& valueKey, std::string serialization) = 0;
};

}  // namespace BrannicGames
