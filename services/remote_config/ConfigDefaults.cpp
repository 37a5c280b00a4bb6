/*
 * Merges the default resources into one key-to-text map on first use and hands out that same map
 * afterwards.
 */
#include "services/remote_config/ConfigDefaults.hpp"

#include <optional>

#include "platform/content/ContentException.hpp"
#include "platform/log/Log.hpp"
#include "services/remote_config/RemoteConfigJsonResource.hpp"

namespace BrannicGames::Firebase {
namespace {
// The optional tells a map not built yet from one that was built and is empty, so an empty folder
// is not read again.
std::optional<std::map<std::string, std::string>>& Shared() {
  static std::optional<std::map<std::string, std::string>> defaultValues;
  return defaultValues;
}
}  // namespace

const std::map<std::string, std::string>& ConfigDefaults::GetDefaultValues() {
  auto& shared = Shared();
  if (shared) return *shared;
  // Filled locally and moved into the shared slot only at the end, so a throw part-way leaves that
  // slot unset.
  std::map<std::string, std::string> values;
  for (const auto& resource : RemoteConfigJsonResource::LoadFolder("RemoteConfig")) {
    const nlohmann::json& json = resource->Json();
    if (!json.is_object()) {
      throw Engine::ContentException(resource->path() + ": a remote configuration default resource must hold one JSON object");
    }
    for (const auto& [key, value] : json.items()) {
      if (values.contains(key)) {
        Engine::Log::Info("[RemoteConfig] Remote config: key [" + key + "] is duplicated in default values!");
        continue;
      }
      // Text stays unquoted, other values use their JSON form: "on" gives on, true gives true,
      // [1,2] gives [1,2].
      values.emplace(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
  }
  shared = std::move(values);
  return *shared;
}

void ConfigDefaults::ResetForTests() { Shared().reset(); }

}  // namespace BrannicGames::Firebase
