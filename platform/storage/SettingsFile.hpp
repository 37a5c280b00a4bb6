#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// A machine's local settings file: a small JSON object kept out of version control. Settings can
// hold secrets, so a fault is named in one warning with the file's path and none of its text.
class SettingsFile {
 public:
  SettingsFile() = delete;

  static constexpr std::uintmax_t MaxBytes = std::uintmax_t{64} * 1024;

  // The file's object; none when the file is missing (no warning), or cannot be read, is larger
  // than MaxBytes or is not a JSON object ("<what> file cannot be read: <path>", "<what> file is
  // not a JSON object: <path>").
  static std::optional<nlohmann::json> Read(const std::filesystem::path& file, std::string_view what);
};

}  // namespace Engine
