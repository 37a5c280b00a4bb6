/*
 * Reads the package list and each package's name and version from content fields, and loads the
 * whole list from the built-in resources.
 */
#include "app_core/package_versions/PackageVersionAccess.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/content/Resources.hpp"

namespace BrannicGames {

void PackageVersionInfo::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("PackageName", PackageName);
  fields.Read("PackageVersion", PackageVersion);
}

void PackageVersionAccess::Deserialize(const Engine::FieldReader& fields) { fields.Read("infos", infos); }

// Callers must check for null before using the result.
std::shared_ptr<PackageVersionAccess> PackageVersionAccess::LoadFromResources() {
  return Engine::Resources::Load<PackageVersionAccess>("PackageVersionInfos");
}

}  // namespace BrannicGames
