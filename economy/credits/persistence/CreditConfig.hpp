#pragma once

#include <string>
#include <vector>

#include "platform/content/Asset.hpp"

namespace BrannicGames::Persistence {

// A credit's starting balance.
struct CreditConfigEntry {
  std::string Name;
  double Value = 0.0;

  void Deserialize(const Engine::FieldReader& fields);
};

// The designers' starting balances, the built-in resource "CreditConfig". A credit it lists
// reads as its value until the player's balance of it is first changed and stored.
class CreditConfig : public Engine::Asset {
 public:
  void Deserialize(const Engine::FieldReader& fields) override;

  std::vector<CreditConfigEntry> credits;
};

}  // namespace BrannicGames::Persistence
