/*
 * Picks one configuration from those loaded, and hands out the attribution key and secret from a
 * separate settings object, not from the configuration's own fields.
 */
#include "app_core/build_setup/BuildConfig.hpp"

#include <mutex>

#include "app_core/build_setup/AttributionSettings.hpp"

namespace BrannicGames::BuildSetuper::Runtime {
namespace {

// Loaded on the first call and kept for the run; the language makes that first initialisation
// thread-safe.
const AttributionSettings& Attribution() {
  static const AttributionSettings settings = AttributionSettings::Load();
  return settings;
}

}  // namespace

std::string BuildConfig::SingularSdkKey() const { return Attribution().SdkKey; }
std::string BuildConfig::SingularSdkSecret() const { return Attribution().SdkSecret; }

std::shared_ptr<const BuildConfig> BuildConfig::Choose(const std::vector<std::shared_ptr<const BuildConfig>>& configs) {
  if (configs.empty()) return nullptr;
  if (configs.size() == 1) return configs.front();
  std::shared_ptr<const BuildConfig> chosen;
  // There is no early exit, so a later Dev entry replaces an earlier one: Dev, Prod, Dev yields
  // the third.
  for (const auto& config : configs) {
    if (config && config->Environment == BuildEnvironment::Dev) chosen = config;
  }
  // No Dev configuration: the last one rather than none, which every reader would trip over.
  return chosen ? chosen : configs.back();
}

}  // namespace BrannicGames::BuildSetuper::Runtime
