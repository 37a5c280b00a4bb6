#pragma once

#include <memory>

#include "persistence/database/IDatabase.hpp"

namespace Vantorel::Persistence {

// The game's single database, from the provider registered in the service locator. Throws
// std::logic_error when no provider is registered.
std::shared_ptr<BrannicGames::Database::IDatabase> GameDatabase();

}  // namespace Vantorel::Persistence
