#pragma once

#include <filesystem>
#include <memory>

#include "platform/content/AssetBundle.hpp"
#include "platform/events/Event.hpp"

namespace BrannicGames::AssetBundleSimplified {

// One bundle of a remote provider: fetched (its folder is on the device, at AssetBundlePath) or
// not yet. Main thread only.
class IBundleDownloadRequest {
 public:
  virtual ~IBundleDownloadRequest() = default;

  virtual bool IsBundleFetched() const = 0;
  // Raised with the bundle once LoadBundle has loaded it.
  virtual Engine::Event<const std::shared_ptr<Engine::AssetBundle>&>& OnBundleLoaded() = 0;
  // Raised once the download has put the bundle on the device.
  virtual Engine::Event<>& OnBundleFetched() = 0;
  // Loads the fetched bundle; Bundle holds it afterwards (null while not loaded).
  virtual void LoadBundle() = 0;
  virtual std::shared_ptr<Engine::AssetBundle> Bundle() const = 0;
  // The fetched bundle's folder on the device.
  virtual std::filesystem::path AssetBundlePath() const = 0;
};

}  // namespace BrannicGames::AssetBundleSimplified
