#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app_core/build_setup/AdNetworkInfo.hpp"
#include "app_core/build_setup/BuildEnvironment.hpp"
#include "platform/content/Asset.hpp"

namespace BrannicGames::BuildSetuper::Runtime {

// The build configuration: environment, outside-service identifiers, the consent-flow switch
// and the ad networks. One or more are shipped as built-in resources under "BuildConfig".
class BuildConfig : public Engine::Asset {
 public:
  void Deserialize(const Engine::FieldReader& fields) override;

  bool IgnoreEmptyFields = false;
  BuildEnvironment Environment = BuildEnvironment::Dev;
  std::vector<std::string> GoogleServicesFiles;
  std::string AdMobAppIdAndroid;
  std::string AdMobAppIdIos;
  std::string MaxInterstitialUnitIdAndroid;
  std::string MaxRewardedUnitIdAndroid;
  std::string MaxInterstitialUnitIdIOS;
  std::string MaxRewardedUnitIdIOS;
  std::string IronSourceAppKeyIOS;
  std::string IronSourceAppKeyAndroid;
  bool AdjustBufferedEvents = false;
  bool AdjustBackgroundEvents = false;
  float AdjustStartDelay = 0.0f;
  // True: consent is asked with the game's own popup; false: the consent-form service starts
  // when the app loads.
  bool UseLegacyGDPRFlow = false;
  std::vector<AdNetworkInfo> AdNetworkInfos = AdNetworkInfo::DefaultList();

  // The application's key and secret at the attribution service, from the local attribution
  // settings (never from the sources or the content). Never log them.
  std::string SingularSdkKey() const;
  std::string SingularSdkSecret() const;

  // The build configuration, read once and kept for the run. With several, the last one for
  // Dev; when none of them is for Dev, the last one. Fails with std::runtime_error when there is
  // none (nothing is kept, so the next call tries again).
  static std::shared_ptr<const BuildConfig> Get();

  // The choice Get makes among configurations in load order; null for an empty list.
  static std::shared_ptr<const BuildConfig> Choose(const std::vector<std::shared_ptr<const BuildConfig>>& configs);
};

}  // namespace BrannicGames::BuildSetuper::Runtime
