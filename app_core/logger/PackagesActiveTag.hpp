#pragma once

#include "app_core/logger/ILoggerActiveTag.hpp"
#include "app_core/logger/PackageLogTags.hpp"

namespace BrannicGames {

// The switches of a service package's tag.
class PackagesActiveTag : public ILoggerActiveTag {
 public:
  PackagesActiveTag() = default;
  explicit PackagesActiveTag(PackageLogTags tag) : Tag(tag) {}

  void Deserialize(const Engine::FieldReader& fields);

  PackageLogTags Tag = PackageLogTags::Ads;
};

}  // namespace BrannicGames
