#pragma once

#include <string>
#include <utility>

namespace Engine {
class FieldReader;
}

namespace BrannicGames {

// One of the game's own packages with its dotted version text ("1.2.3").
struct PackageVersionInfo {
  PackageVersionInfo() = default;
  PackageVersionInfo(std::string packageName, std::string packageVersion)
      : PackageName(std::move(packageName)), PackageVersion(std::move(packageVersion)) {}

  std::string PackageName;
  std::string PackageVersion;

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace BrannicGames
