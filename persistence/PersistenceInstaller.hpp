#pragma once

#include <memory>
#include <string>

#include "app_core/service_locator/InstallerDeclaration.hpp"
#include "persistence/time/formatting/TimeFormattingTypes.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace Engine {
class GameObject;
}
namespace BrannicGames {
class IPersistentData;
namespace Database {
class IDatabaseProvider;
}
}  // namespace BrannicGames

namespace Vantorel {

// The save's part of start-up: the database, the persistent data over it, and the timers and
// real-world clocks.
class PersistenceInstaller {
 public:
  PersistenceInstaller() = delete;

  static const ServiceLocator::InstallerDeclaration& Declaration();

  // Inline, as game/LayerTypes.hpp is: a program that only registers the content types links
  // none of the services the installer creates.
  static void RegisterTypes(Engine::TypeRegistry& registry) {
    BrannicGames::EpochTime::TimeFormatting::RegisterTimeFormattingTypes(registry);
  }

  // The save file `name` at `path`, migrated so that it records the running build's and its
  // packages' versions; ready once the returned task completes.
  static Engine::Task<std::shared_ptr<BrannicGames::Database::IDatabaseProvider>> InstallDatabase(const std::string& name,
                                                                                                const std::string& path);
  static Engine::Task<std::shared_ptr<BrannicGames::IPersistentData>> InstallPersistentData(
      std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider);
  // The timers tick on a listener component added to `host`, which must live for the whole run.
  static Engine::Task<void> InstallClocks(Engine::GameObject& host,
                                          std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider);
};

}  // namespace Vantorel
