/*
 * Reads the starting balances from asset fields; the quoted keys must match the asset's spelling,
 * capitals included.
 */
#include "economy/credits/persistence/CreditConfig.hpp"

#include "platform/content/FieldReader.hpp"

namespace BrannicGames::Persistence {

void CreditConfigEntry::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("Name", Name);
  fields.Read("Value", Value);
}

void CreditConfig::Deserialize(const Engine::FieldReader& fields) { fields.Read("credits", credits); }

}  // namespace BrannicGames::Persistence
