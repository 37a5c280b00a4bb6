#include "app_core/build_setup/AttributionSettings.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/log/Log.hpp"

namespace BrannicGames::BuildSetuper::Runtime {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

std::string FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

AttributionSettings AttributionSettings::LoadFile(const std::filesystem::path& file) {
  AttributionSettings settings;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return settings;
  // The reasons below never quote the file: it holds the secret.
  const auto size = std::filesystem::file_size(file, error);
  if (error || size > kMaxFileBytes) {
    Engine::Log::Warning("Attribution settings file cannot be read: " + file.string());
    return settings;
  }
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    Engine::Log::Warning("Attribution settings file is not a JSON object: " + file.string());
    return settings;
  }
  if (auto key = json.find("SdkKey"); key != json.end() && key->is_string()) settings.SdkKey = key->get<std::string>();
  if (auto secret = json.find("SdkSecret"); secret != json.end() && secret->is_string()) {
    settings.SdkSecret = secret->get<std::string>();
  }
  return settings;
}

AttributionSettings AttributionSettings::Load() {
  AttributionSettings settings;
  settings.SdkKey = FromEnvironment(KeyVariable);
  settings.SdkSecret = FromEnvironment(SecretVariable);
  if (!settings.SdkKey.empty() && !settings.SdkSecret.empty()) return settings;

  std::string file = FromEnvironment(FileVariable);
  if (file.empty()) file = DefaultFile;
  AttributionSettings fromFile = LoadFile(file);
  if (settings.SdkKey.empty()) settings.SdkKey = std::move(fromFile.SdkKey);
  if (settings.SdkSecret.empty()) settings.SdkSecret = std::move(fromFile.SdkSecret);
  return settings;
}

}  // namespace BrannicGames::BuildSetuper::Runtime
