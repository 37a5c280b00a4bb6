/*
 * Looks up the provider in the service locator on each call and keeps no copy, so InstallDatabase
 * must have registered one before anything here is used.
 */
#include "persistence/GameDatabase.hpp"

#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "persistence/database/IDatabaseProvider.hpp"

namespace Vantorel::Persistence {

std::shared_ptr<BrannicGames::Database::IDatabase> GameDatabase() {
  auto provider = ServiceLocator::GameServices::GetService<BrannicGames::Database::IDatabaseProvider>();
  if (!provider) throw std::logic_error("No database provider is registered in the service locator");
  return provider->GetDatabase();
}

}  // namespace Vantorel::Persistence
