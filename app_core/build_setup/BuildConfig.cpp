/*
 * Reads build configurations from content and keeps the chosen one for the rest of the run. The
 * first successful Get loads the candidates, lets Choose pick one and caches it; later calls
 * return the same shared object without loading again.
 */
#include "app_core/build_setup/BuildConfig.hpp"

#include <stdexcept>

#include "platform/content/FieldReader.hpp"
#include "platform/content/Resources.hpp"

namespace BrannicGames::BuildSetuper::Runtime {
namespace {

struct Cache {
  std::shared_ptr<const BuildConfig> buildConfig;
  bool buildConfigSet = false;
};

Cache& BuildConfigCache() {
  // Made on first use, so it does not depend on the order in which static objects of other source
  // files are initialised.
  static Cache cache;
  return cache;
}

}  // namespace

// Defined here because the struct's header only forward-declares FieldReader.
void AdNetworkInfo::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("Name", Name);
  fields.Read("Active", Active);
}

void BuildConfig::Deserialize(const Engine::FieldReader& fields) {
  // The strings are the field names looked up in the content and must match it exactly, including
  // the differing "Ios" and "IOS" endings.
  fields.Read("IgnoreEmptyFields", IgnoreEmptyFields);
  fields.Read("Environment", Environment);
  fields.Read("GoogleServicesFiles", GoogleServicesFiles);
  fields.Read("AdMobAppIdAndroid", AdMobAppIdAndroid);
  fields.Read("AdMobAppIdIos", AdMobAppIdIos);
  fields.Read("MaxInterstitialUnitIdAndroid", MaxInterstitialUnitIdAndroid);
  fields.Read("MaxRewardedUnitIdAndroid", MaxRewardedUnitIdAndroid);
  fields.Read("MaxInterstitialUnitIdIOS", MaxInterstitialUnitIdIOS);
  fields.Read("MaxRewardedUnitIdIOS", MaxRewardedUnitIdIOS);
  fields.Read("IronSourceAppKeyIOS", IronSourceAppKeyIOS);
  fields.Read("IronSourceAppKeyAndroid", IronSourceAppKeyAndroid);
  fields.Read("AdjustBufferedEvents", AdjustBufferedEvents);
  fields.Read("AdjustBackgroundEvents", AdjustBackgroundEvents);
  fields.Read("AdjustStartDelay", AdjustStartDelay);
  fields.Read("UseLegacyGDPRFlow", UseLegacyGDPRFlow);
  fields.Read("AdNetworkInfos", AdNetworkInfos);
}

std::shared_ptr<const BuildConfig> BuildConfig::Get() {
  Cache& cache = BuildConfigCache();
  if (cache.buildConfigSet) return cache.buildConfig;
  std::vector<std::shared_ptr<BuildConfig>> loaded = Engine::Resources::LoadAll<BuildConfig>("BuildConfig");
  // A vector of pointers to non-const does not convert to one of pointers to const, so the
  // pointers are copied; the configurations themselves are not.
  std::vector<std::shared_ptr<const BuildConfig>> configs(loaded.begin(), loaded.end());
  std::shared_ptr<const BuildConfig> chosen = Choose(configs);
  // Thrown before the cache is touched, so a later call tries the load again.
  if (!chosen) {
    throw std::runtime_error("Could not find any BuildConfig. Create a config asset at the resources folder.");
  }
  cache.buildConfig = std::move(chosen);
  cache.buildConfigSet = true;
  return cache.buildConfig;
}

}  // namespace BrannicGames::BuildSetuper::Runtime
