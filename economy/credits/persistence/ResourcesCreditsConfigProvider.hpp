#pragma once

#include <memory>

#include "economy/credits/persistence/ICreditsConfigProvider.hpp"

namespace BrannicGames::Persistence {

// The one "CreditConfig" of the built-in resources. The asset found is remembered for as long
// as the content that loaded it is alive; a new content database is searched again.
class ResourcesCreditsConfigProvider : public ICreditsConfigProvider {
 public:
  static constexpr const char* CreditConfigResourcePath = "CreditConfig";
  static constexpr const char* NoConfigError = "Could not find any CreditConfig. Create a config asset at the resources folder.";
  static constexpr const char* MultipleConfigsError = "Multiple CreditConfig files found. Please remove exceeding configs.";

  // Throws std::runtime_error with NoConfigError or MultipleConfigsError.
  std::shared_ptr<const CreditConfig> GetCreditsConfig() override;
};

}  // namespace BrannicGames::Persistence
