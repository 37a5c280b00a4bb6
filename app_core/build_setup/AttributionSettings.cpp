/*
 * Collects the attribution key and secret, each one from the environment first and from a local
 * JSON file second. Load opens the file only when at least one variable gives no value.
 */
#include "app_core/build_setup/AttributionSettings.hpp"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/os/SystemEnvironment.hpp"
#include "platform/storage/SettingsFile.hpp"

namespace BrannicGames::BuildSetuper::Runtime {
namespace {

std::string FromEnvironment(const Engine::IEnvironment& environment, const char* name) {
  // An unset variable becomes an empty string, so unset and set-but-empty are treated alike.
  return environment.Get(name).value_or(std::string());
}

}  // namespace

AttributionSettings AttributionSettings::LoadFile(const std::filesystem::path& file) {
  AttributionSettings settings;
  std::optional<nlohmann::json> json = Engine::SettingsFile::Read(file, "Attribution settings");
  if (!json) return settings;
  // A missing entry or one that is not a string, such as a number, leaves the field empty instead
  // of throwing.
  if (auto key = json->find("SdkKey"); key != json->end() && key->is_string()) settings.SdkKey = key->get<std::string>();
  if (auto secret = json->find("SdkSecret"); secret != json->end() && secret->is_string()) {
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
  // Each value is filled in separately: with only the key variable set, the key stays from the
  // environment and the secret comes from the file.
  if (settings.SdkKey.empty()) settings.SdkKey = std::move(fromFile.SdkKey);
  if (settings.SdkSecret.empty()) settings.SdkSecret = std::move(fromFile.SdkSecret);
  return settings;
}

}  // namespace BrannicGames::BuildSetuper::Runtime
