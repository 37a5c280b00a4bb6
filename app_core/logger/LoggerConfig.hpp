#pragma once

#include <vector>

#include "app_core/logger/GameActiveTag.hpp"
#include "app_core/logger/PackagesActiveTag.hpp"
#include "platform/content/Asset.hpp"

namespace BrannicGames {

// The designers' switches of the logger: which tags write at which level. A tag listed in
// neither list is always written. Tags must be unique across both lists.
class LoggerConfig : public Engine::Asset {
 public:
  // A newly made configuration lists the twelve package tags, all on, and no game tag.
  LoggerConfig()
      : PackagesActiveTags{PackagesActiveTag(PackageLogTags::Ads),        PackagesActiveTag(PackageLogTags::Analytics),
                           PackagesActiveTag(PackageLogTags::Audio),      PackagesActiveTag(PackageLogTags::Database),
                           PackagesActiveTag(PackageLogTags::Facebook),   PackagesActiveTag(PackageLogTags::Firebase),
                           PackagesActiveTag(PackageLogTags::Localization), PackagesActiveTag(PackageLogTags::Webview),
                           PackagesActiveTag(PackageLogTags::IAP),        PackagesActiveTag(PackageLogTags::QVCredits),
                           PackagesActiveTag(PackageLogTags::RemoteConfig), PackagesActiveTag(PackageLogTags::DLC)} {}

  // A list absent from the content file counts as empty.
  void Deserialize(const Engine::FieldReader& fields) override;

  std::vector<PackagesActiveTag> PackagesActiveTags;
  std::vector<GameActiveTag> GameActiveTags;
};

}  // namespace BrannicGames
