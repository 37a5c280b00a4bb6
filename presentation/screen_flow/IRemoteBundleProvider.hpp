#pragma once

#include <memory>
#include <string>

#include "presentation/screen_flow/IBundleDownloadRequest.hpp"

namespace BrannicGames::AssetBundleSimplified {

// Bundles that are not shipped with the app but downloaded later. The loader asks it about every
// bundle it loads; the game sets none.
class IRemoteBundleProvider {
 public:
  virtual ~IRemoteBundleProvider() = default;

  virtual bool IsRemoteBundle(const std::string& bundleName) = 0;
  // The bundle's download; with loadBundle, the request also loads it once fetched.
  virtual std::shared_ptr<IBundleDownloadRequest> DownloadBundle(const std::string& bundleName, bool loadBundle) = 0;
};

}  // namespace BrannicGames::AssetBundleSimplified
