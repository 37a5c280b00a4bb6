#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_core/package_versions/PackageVersionInfo.hpp"
#include "platform/content/Asset.hpp"

namespace BrannicGames {

// The versions of the game's own packages, shipped as the built-in resource
// "PackageVersionInfos"; enumerable over its infos in authored order.
class PackageVersionAccess : public Engine::Asset {
 public:
  std::vector<PackageVersionInfo> infos;

  void Deserialize(const Engine::FieldReader& fields) override;

  // The resource "PackageVersionInfos", or null when there is none.
  static std::shared_ptr<PackageVersionAccess> LoadFromResources();

  // The version of the first info with exactly that name, or none.
  std::optional<std::string> GetVersionForPackage(const std::string& packageName) const {
    for (const auto& info : infos) {
      if (info.PackageName == packageName) return info.PackageVersion;
    }
    return std::nullopt;
  }

  std::vector<PackageVersionInfo>::const_iterator begin() const { return infos.begin(); }
  std::vector<PackageVersionInfo>::const_iterator end() const { return infos.end(); }
};

}  // namespace BrannicGames
