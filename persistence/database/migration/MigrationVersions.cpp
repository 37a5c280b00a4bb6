#include "persistence/database/migration/MigrationVersions.hpp"

#include "platform/loop/Application.hpp"

namespace BrannicGames::Database {

MigrationVersions MigrationVersions::OfRunningBuild() { return MigrationVersions{Engine::Application::version(), {}}; }

}  // namespace BrannicGames::Database
