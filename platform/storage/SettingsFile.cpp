#include "platform/storage/SettingsFile.hpp"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/log/Log.hpp"

namespace Engine {

std::optional<nlohmann::json> SettingsFile::Read(const std::filesystem::path& file, std::string_view what) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size > MaxBytes) {
    Log::Warning(std::string(what) + " file cannot be read: " + file.string());
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    Log::Warning(std::string(what) + " file is not a JSON object: " + file.string());
    return std::nullopt;
  }
  return json;
}

}  // namespace Engine
