#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include <nlohmann/json.hpp>

#include "persistence/database/PersistentDataJson.hpp"
#include "platform/async/Task.hpp"

namespace BrannicGames {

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

  // Stores the value, or, when its text could not be read back as it is, logs an error naming
  // the key and keeps the stored value (callers write and move on, so nothing is thrown for it).
  template <class T>
  void SetValue(const std::string& valueKey, const T& value) {
    std::optional<std::string> serialization = PersistentDataJson::Serialize(valueKey, nlohmann::json(value));
    if (serialization) SetSerialization(valueKey, std::move(*serialization));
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
