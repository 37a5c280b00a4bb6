#pragma once

// Engine::StoragePaths: the engine's two folders (the engine's Application.persistentDataPath and
// Application.streamingAssetsPath).
//
// - Persistent data: where saves, the database and the preferences live. A setting: the
//   executable sets it at start-up from `--data-dir` (ApplyCommandLine); the default is
//   $XDG_DATA_HOME/<name>, else ~/.local/share/<name>, <name> being the data folder name of
//   the application's AppInfo. Tests set a temp folder. The folder is created when
//   PersistentDataPath() is read (the first use after each change).
// - Streaming assets: the designer-authored content root; default the compile definition
//   VANTOREL_DEFAULT_CONTENT_DIR, overridable.
//
// Thread-safe. Every Set (or Reset) of the persistent-data folder increments Generation(), which
// stores such as Preferences use to notice the change and reload.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace Engine {

class StoragePaths {
 public:
  StoragePaths() = delete;

  // The persistent-data folder, created (with its parents) if missing; throws Engine::IOException
  // when it cannot be created.
  static std::filesystem::path PersistentDataPath();
  // The content folder the build was configured with (the source tree's content/).
  static std::filesystem::path DefaultStreamingAssetsPath();
  static void SetPersistentDataPath(const std::filesystem::path& folder);
  // Back to the default folder ($XDG_DATA_HOME/<name> or ~/.local/share/<name>).
  static void ResetPersistentDataPath();
  static std::filesystem::path DefaultPersistentDataPath();
  // Incremented by every Set/Reset of the persistent-data folder.
  static std::uint64_t Generation();

  // The streaming-assets (content) folder; not created.
  static std::filesystem::path StreamingAssetsPath();
  static void SetStreamingAssetsPath(const std::filesystem::path& folder);
  static void ResetStreamingAssetsPath();

  // Reads `--data-dir <folder>` or `--data-dir=<folder>` from the executable's arguments (argv[0]
  // included or not) and sets the persistent-data folder; returns whether the option was given.
  // Throws std::invalid_argument when the option has no value.
  static bool ApplyCommandLine(int argc, const char* const* argv);
  static bool ApplyCommandLine(std::span<const std::string_view> arguments);
};

}  // namespace Engine
