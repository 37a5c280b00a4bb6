#pragma once

// Engine::Preferences: the device's key-value preferences (the engine's PlayerPrefs).
//
// One JSON file, "preferences.json", in the persistent-data folder (StoragePaths). It is loaded
// lazily at first use, and again after StoragePaths::SetPersistentDataPath (tests use one temp
// folder each) or Reload() (an app restart). Every change is written at once, atomically (temp
// file, fsync, rename); Save() has nothing left to do and exists for the engine's API shape.
//
// Each value keeps its type: reading a key with another type's getter gives that getter's
// default, as the engine does (GetString of an int key -> the default).
//
// A file that cannot be read, is not valid JSON, is not in the expected shape, or is larger than
// 1 MiB is logged once as an error naming the file, and read as empty; the file stays in place
// until the next change replaces it. A change that cannot be written (a failing disk, or a store
// that would pass 1 MiB) is logged as an error and not applied, so memory and file agree.
// Thread-safe.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class Preferences {
 public:
  Preferences() = delete;

  static constexpr std::size_t kMaxFileBytes = std::size_t{1024} * 1024;
  static constexpr std::string_view kFileName = "preferences.json";

  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Every change is already on disk; kept for the engine's API.
  static void Save();

  // Forgets the loaded values: the next call reads the file again (an app restart in tests).
  static void Reload();
  // The file the preferences live in (in the current persistent-data folder).
  static std::filesystem::path FilePath();
  // The engine's name for its key-value preferences: "Preferences" (a QA label shows "clear" and
  // this name).
  static std::string_view DisplayName() { return "Preferences"; }
};

}  // namespace Engine
