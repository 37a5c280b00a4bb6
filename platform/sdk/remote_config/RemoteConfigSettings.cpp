/*
 * Finds the URL to fetch from: the environment first, then a JSON file. FetchTimeout keeps its
 * default of 10000 ms on both paths.
 */
#include "platform/sdk/remote_config/RemoteConfigSettings.hpp"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/os/SystemEnvironment.hpp"
#include "platform/storage/SettingsFile.hpp"

namespace Engine::Sdk {

RemoteConfigSettings RemoteConfigSettings::LoadFile(const std::filesystem::path& file) {
  RemoteConfigSettings settings;
  std::optional<nlohmann::json> json = SettingsFile::Read(file, "Remote configuration settings");
  if (!json) return settings;
  // A missing or non-string Url leaves the field empty, which makes each fetch fail at once.
  if (auto url = json->find("Url"); url != json->end() && url->is_string()) settings.Url = url->get<std::string>();
  return settings;
}

RemoteConfigSettings RemoteConfigSettings::Load() { return Load(SystemEnvironment::Instance()); }

RemoteConfigSettings RemoteConfigSettings::Load(const IEnvironment& environment) {
  // An empty variable counts as unset. When it has a value, the file is not read.
  if (auto url = environment.Get(UrlVariable); url && !url->empty()) {
    RemoteConfigSettings settings;
    settings.Url = *url;
    return settings;
  }
  std::string file = environment.Get(FileVariable).value_or(std::string());
  if (file.empty()) file = DefaultFile;
  return LoadFile(file);
}

}  // namespace Engine::Sdk
