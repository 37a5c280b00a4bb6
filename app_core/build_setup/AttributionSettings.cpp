#include "app_core/build_setup/AttributionSettings.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/log/Log.hpp"
#include "platform/os/SystemEnvironment.hpp"

namespace BrannicGames::BuildSetuper::Runtime {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

std::string FromEnvironment(const Engine::IEnvironment& environment, const char* name) {
  return environment.Get(name).value_or(std::string());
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

AttributionSettings AttributionSettings::Load() { return Load(Engine::SystemEnvironment::Instance()); }

AttributionSettings AttributionSettings::Load(const Engine::IEnvironment& environment) {
  AttributionSettings settings;
  settings.SdkKey = FromEnvironment(environment, KeyVariable);
  settings.SdkSecret = FromEnvironment(environment, SecretVariable);
  if (!settings.SdkKey.empty() && !settings.SdkSecret.empty()) return settings;

  std::string file = FromEnvironment(environment, FileVariable);
  if (file.empty()) file = DefaultFile;
  AttributionSettings fromFile = LoadFile(file);
  if (settings.SdkKey.empty()) settings.SdkKey = std::move(fromFile.SdkKey);
  if (settings.SdkSecret.empty()) settings.SdkSecret = std::move(fromFile.SdkSecret);
  return settings;
}

}  // namespace BrannicGames::BuildSetuper::Runtime
