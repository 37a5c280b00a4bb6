#pragma once

#include <memory>

#include "economy/credits/persistence/CreditConfig.hpp"

namespace BrannicGames::Persistence {

// Where the starting balances come from.
class ICreditsConfigProvider {
 public:
  virtual ~ICreditsConfigProvider() = default;
  // Throws when there is no usable configuration.
  virtual std::shared_ptr<const CreditConfig> GetCreditsConfig() = 0;
};

}  // namespace BrannicGames::Persistence
