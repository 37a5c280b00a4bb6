#include "platform/storage/Preferences.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "platform/log/Log.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/IOException.hpp"
#include "platform/storage/StoragePaths.hpp"

namespace Engine {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using ValueMap = std::map<std::string, Value, std::less<>>;

constexpr int kFormatVersion = 1;
constexpr int kMaxJsonDepth = 64;

struct CorruptFile {
  std::string reason;
};

std::string Quote(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

// The double nearest the float's shortest text, so the file reads "0.1" rather than
// "0.10000000149011612"; converting it back to float gives the same float.
double FloatForJson(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  double out = 0.0;
  std::from_chars(buffer, result.ptr, out);
  return out;
}

Json ValueToJson(const Value& value) {
  Json entry = Json::object();
  if (const int* i = std::get_if<int>(&value)) {
    entry["type"] = "int";
    entry["value"] = *i;
  } else if (const float* f = std::get_if<float>(&value)) {
    entry["type"] = "float";
    if (std::isnan(*f)) {
      entry["value"] = "NaN";
    } else if (std::isinf(*f)) {
      entry["value"] = *f > 0 ? "Infinity" : "-Infinity";
    } else {
      entry["value"] = FloatForJson(*f);
    }
  } else {
    entry["type"] = "string";
    entry["value"] = std::get<std::string>(value);
  }
  return entry;
}

Value JsonToValue(const std::string& key, const Json& entry) {
  if (!entry.is_object()) throw CorruptFile{"the entry \"" + key + "\" is not an object"};
  const auto type = entry.find("type");
  const auto value = entry.find("value");
  if (type == entry.end() || !type->is_string() || value == entry.end()) {
    throw CorruptFile{"the entry \"" + key + "\" has no type or value"};
  }
  const std::string& typeName = type->get_ref<const std::string&>();
  if (typeName == "string") {
    if (!value->is_string()) throw CorruptFile{"the entry \"" + key + "\" is not text"};
    return value->get<std::string>();
  }
  if (typeName == "int") {
    if (value->is_number_integer()) {
      const auto number = value->get<std::int64_t>();
      if (value->is_number_unsigned() && value->get<std::uint64_t>() > 2147483647U) {
        throw CorruptFile{"the entry \"" + key + "\" is out of the int range"};
      }
      if (number >= -2147483648LL && number <= 2147483647LL) return static_cast<int>(number);
    }
    throw CorruptFile{"the entry \"" + key + "\" is not an int"};
  }
  if (typeName == "float") {
    if (value->is_number()) {
      // A finite number past the float range would read as an infinity it never was.
      const double number = value->get<double>();
      if (!(std::fabs(number) <= std::numeric_limits<float>::max())) {
        throw CorruptFile{"the entry \"" + key + "\" is out of the float range"};
      }
      return static_cast<float>(number);
    }
    if (value->is_string()) {
      const std::string& text = value->get_ref<const std::string&>();
      if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
      if (text == "Infinity") return std::numeric_limits<float>::infinity();
      if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    throw CorruptFile{"the entry \"" + key + "\" is not a float"};
  }
  throw CorruptFile{"the entry \"" + key + "\" has the unknown type \"" + typeName + "\""};
}

ValueMap ParseFile(const std::string& text) {
  Json root;
  try {
    root = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > kMaxJsonDepth) throw CorruptFile{"nested deeper than 64 levels"};
      return true;
    });
  } catch (const Json::exception& error) {
    throw CorruptFile{std::string("not valid JSON (") + error.what() + ")"};
  }
  if (!root.is_object()) throw CorruptFile{"the top level is not an object"};
  const auto values = root.find("values");
  if (values == root.end() || !values->is_object()) throw CorruptFile{"no \"values\" object"};
  ValueMap map;
  for (auto it = values->begin(); it != values->end(); ++it) {
    map.emplace(it.key(), JsonToValue(it.key(), it.value()));
  }
  return map;
}

std::string Serialize(const ValueMap& values) {
  Json entries = Json::object();
  for (const auto& [key, value] : values) entries[key] = ValueToJson(value);
  Json root = Json::object();
  root["version"] = kFormatVersion;
  root["values"] = std::move(entries);
  return root.dump(2) + "\n";  // throws Json::type_error for text that is not UTF-8
}

// The errors of one call, written to the log once the store's lock is released (a log sink may
// itself read the preferences).
using Errors = std::vector<std::string>;

void LogErrors(const Errors& errors) {
  for (const std::string& error : errors) Log::Error(error);
}

class Store {
 public:
  template <class Function>
  auto WithValues(Function&& function) {
    Errors errors;
    auto result = [&] {
      std::lock_guard lock(mutex_);
      EnsureLoaded(errors);
      return function(static_cast<const ValueMap&>(values_));
    }();
    LogErrors(errors);
    return result;
  }

  // Applies a change to a copy, writes it, and keeps it only when the write succeeded.
  void Change(std::string_view what, const std::function<void(ValueMap&)>& change) {
    Errors errors;
    {
      std::lock_guard lock(mutex_);
      ChangeLocked(what, change, errors);
    }
    LogErrors(errors);
  }

  void Reload() {
    std::lock_guard lock(mutex_);
    loaded_ = false;
  }

  std::filesystem::path FilePath() {
    Errors errors;
    std::filesystem::path file;
    {
      std::lock_guard lock(mutex_);
      EnsureLoaded(errors);
      file = file_;
    }
    LogErrors(errors);
    return file;
  }

 private:
  void ChangeLocked(std::string_view what, const std::function<void(ValueMap&)>& change, Errors& errors) {
    EnsureLoaded(errors);
    ValueMap next = values_;
    change(next);
    std::string text;
    try {
      text = Serialize(next);
    } catch (const Json::exception& error) {
      errors.push_back("Preferences: " + std::string(what) + " was not saved: " + error.what());
      return;
    }
    if (text.size() > Preferences::kMaxFileBytes) {
      errors.push_back("Preferences: " + std::string(what) + " was not saved: " + Quote(file_) +
                       " would pass 1 MiB");
      return;
    }
    try {
      if (file_.empty()) file_ = StoragePaths::PersistentDataPath() / Preferences::kFileName;
      Files::WriteAllText(file_, text);
    } catch (const IOException& error) {
      errors.push_back("Preferences: " + std::string(what) + " was not saved: " + error.what());
      return;
    }
    values_ = std::move(next);
  }

  void EnsureLoaded(Errors& errors) {
    const std::uint64_t generation = StoragePaths::Generation();
    if (loaded_ && generation == generation_) return;
    loaded_ = true;
    generation_ = generation;
    values_.clear();
    file_.clear();
    try {
      file_ = StoragePaths::PersistentDataPath() / Preferences::kFileName;
    } catch (const IOException& error) {
      errors.push_back(std::string("Preferences: no persistent-data folder, preferences read as empty: ") +
                       error.what());
      return;
    }
    Load(errors);
  }

  void Load(Errors& errors) {
    if (!Files::Exists(file_)) return;
    try {
      const std::uintmax_t size = Files::Size(file_);
      if (size > Preferences::kMaxFileBytes) {
        throw CorruptFile{"larger than 1 MiB (" + std::to_string(size) + " bytes)"};
      }
      std::string text = Files::ReadAllText(file_);
      if (text.size() > Preferences::kMaxFileBytes) throw CorruptFile{"larger than 1 MiB"};
      values_ = ParseFile(text);
    } catch (const CorruptFile& corrupt) {
      values_.clear();
      errors.push_back("Preferences: the file " + Quote(file_) + " is corrupt and was read as empty: " +
                       corrupt.reason);
    } catch (const IOException& error) {
      values_.clear();
      errors.push_back("Preferences: the file " + Quote(file_) +
                       " could not be read and was read as empty: " + error.what());
    }
  }

  std::mutex mutex_;
  bool loaded_ = false;
  std::uint64_t generation_ = 0;
  std::filesystem::path file_;
  ValueMap values_;
};

Store& TheStore() {
  static Store store;
  return store;
}

template <class T>
T GetTyped(std::string_view key, T defaultValue) {
  return TheStore().WithValues([&](const ValueMap& values) -> T {
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (const T* typed = std::get_if<T>(&it->second)) return *typed;
    return defaultValue;
  });
}

template <class T>
void SetTyped(std::string_view key, T value) {
  TheStore().Change("the key \"" + std::string(key) + "\"", [&](ValueMap& values) {
    values.insert_or_assign(std::string(key), Value(std::move(value)));
  });
}

}  // namespace

void Preferences::SetString(std::string_view key, std::string_view value) {
  SetTyped<std::string>(key, std::string(value));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  return GetTyped<std::string>(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value) { SetTyped<int>(key, value); }

int Preferences::GetInt(std::string_view key, int defaultValue) { return GetTyped<int>(key, defaultValue); }

void Preferences::SetFloat(std::string_view key, float value) { SetTyped<float>(key, value); }

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  return GetTyped<float>(key, defaultValue);
}

bool Preferences::HasKey(std::string_view key) {
  return TheStore().WithValues([&](const ValueMap& values) { return values.find(key) != values.end(); });
}

void Preferences::DeleteKey(std::string_view key) {
  TheStore().Change("deleting the key \"" + std::string(key) + "\"", [&](ValueMap& values) {
    const auto it = values.find(key);
    if (it != values.end()) values.erase(it);
  });
}

void Preferences::DeleteAll() {
  TheStore().Change("deleting all keys", [](ValueMap& values) { values.clear(); });
}

void Preferences::Save() {}

void Preferences::Reload() { TheStore().Reload(); }

std::filesystem::path Preferences::FilePath() { return TheStore().FilePath(); }

}  // namespace Engine
