#include "platform/storage/StoragePaths.hpp"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/loop/AppInfo.hpp"
#include "platform/storage/IOException.hpp"

#ifndef VANTOREL_DEFAULT_CONTENT_DIR
#define VANTOREL_DEFAULT_CONTENT_DIR "content"
#endif

namespace Engine {
namespace {

struct PathSettings {
  std::mutex mutex;
  std::optional<std::filesystem::path> persistentData;   // empty: the default
  std::optional<std::filesystem::path> streamingAssets;  // empty: the compile-time default
  std::uint64_t generation = 0;
};

PathSettings& Settings() {
  static PathSettings settings;
  return settings;
}

std::filesystem::path FromEnvironment() {
  const std::string folderName = AppInfo::Current().dataFolderName;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    std::filesystem::path base(xdg);
    if (base.is_absolute()) return base / folderName;  // the XDG rules ignore relative values
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / folderName;
  }
  std::error_code error;
  auto temp = std::filesystem::temp_directory_path(error);
  if (error) temp = "/tmp";
  return temp / folderName;
}

}  // namespace

std::filesystem::path StoragePaths::DefaultPersistentDataPath() { return FromEnvironment(); }

std::filesystem::path StoragePaths::PersistentDataPath() {
  std::filesystem::path folder;
  {
    auto& settings = Settings();
    std::lock_guard lock(settings.mutex);
    folder = settings.persistentData ? *settings.persistentData : FromEnvironment();
  }
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
      throw IOException("Could not create the persistent-data folder \"" + folder.string() +
                        "\": " + (error ? error.message() : std::string("not a folder")));
    }
  }
  return folder;
}

void StoragePaths::SetPersistentDataPath(const std::filesystem::path& folder) {
  auto& settings = Settings();
  std::lock_guard lock(settings.mutex);
  settings.persistentData = folder;
  ++settings.generation;
}

void StoragePaths::ResetPersistentDataPath() {
  auto& settings = Settings();
  std::lock_guard lock(settings.mutex);
  settings.persistentData.reset();
  ++settings.generation;
}

std::uint64_t StoragePaths::Generation() {
  auto& settings = Settings();
  std::lock_guard lock(settings.mutex);
  return settings.generation;
}

std::filesystem::path StoragePaths::StreamingAssetsPath() {
  auto& settings = Settings();
  std::lock_guard lock(settings.mutex);
  return settings.streamingAssets ? *settings.streamingAssets
                                  : DefaultStreamingAssetsPath();
}

std::filesystem::path StoragePaths::DefaultStreamingAssetsPath() {
  return std::filesystem::path(VANTOREL_DEFAULT_CONTENT_DIR);
}

void StoragePaths::SetStreamingAssetsPath(const std::filesystem::path& folder) {
  auto& settings = Settings();
  std::lock_guard lock(settings.mutex);
  settings.streamingAssets = folder;
}

void StoragePaths::ResetStreamingAssetsPath() {
  auto& settings = Settings();
  std::lock_guard lock(settings.mutex);
  settings.streamingAssets.reset();
}

bool StoragePaths::ApplyCommandLine(std::span<const std::string_view> arguments) {
  constexpr std::string_view kOption = "--data-dir";
  std::optional<std::string_view> value;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == kOption) {
      if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
        throw std::invalid_argument("--data-dir needs a folder");
      }
      value = arguments[++i];
    } else if (argument.size() > kOption.size() && argument.substr(0, kOption.size()) == kOption &&
               argument[kOption.size()] == '=') {
      value = argument.substr(kOption.size() + 1);
      if (value->empty()) throw std::invalid_argument("--data-dir needs a folder");
    }
  }
  if (!value) return false;
  SetPersistentDataPath(std::filesystem::path(std::string(*value)));
  return true;
}

bool StoragePaths::ApplyCommandLine(int argc, const char* const* argv) {
  std::vector<std::string_view> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i] != nullptr ? argv[i] : "");
  return ApplyCommandLine(std::span<const std::string_view>(arguments));
}

}  // namespace Engine
