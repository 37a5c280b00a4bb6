#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/content/ContentDatabase.hpp"

namespace Engine {

// Built-in resources of the running content database, by path under content/Resources/ without
// the extension: Resources::Load<PackageVersionAccess>("PackageVersionInfos"),
// Resources::LoadAll<BuildConfig>("BuildConfig"). See ContentDatabase::LoadResource.
class Resources {
 public:
  Resources() = delete;

  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return Database().LoadResource<T>(path);
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view path) {
    return Database().LoadAllResources<T>(path);
  }

 private:
  static ContentDatabase& Database() {
    ContentDatabase* database = ContentDatabase::Current();
    if (!database) throw std::logic_error("No content database is running: resources need one");
    return *database;
  }
};

}  // namespace Engine
