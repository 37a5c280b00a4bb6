/*
 * Builds the save services in dependency order and registers each under its interface, so that
 * other code finds it through the service locator. InstallDatabase comes first, because the
 * persistent data and the clocks both take the provider it returns. Each step registers a service
 * only once it has been created, and all of them register through the one object that
 * Declaration() returns.
 */
#include "persistence/PersistenceInstaller.hpp"

#include "app_core/package_versions/PackageVersionAccess.hpp"
#include "persistence/database/DatabaseProvider.hpp"
#include "persistence/database/PersistentData.hpp"
#include "persistence/time/clocks/ClocksDatabase.hpp"
#include "persistence/time/clocks/RealWorldClocks.hpp"
#include "persistence/time/timers/Timer.hpp"
#include "persistence/time/timers/TimerListener.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel {

const ServiceLocator::InstallerDeclaration& PersistenceInstaller::Declaration() {
  using ServiceLocator::InstallerDeclaration;
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid and each Register call below uses the same declaration.
  static const InstallerDeclaration declaration(
      "persistence",
      InstallerDeclaration::Types<BrannicGames::Database::IDatabaseProvider, BrannicGames::IPersistentData,
                                  BrannicGames::Timer, BrannicGames::Clock::IRealWorldClocks>(),
      {});
  return declaration;
}

Engine::Task<std::shared_ptr<BrannicGames::Database::IDatabaseProvider>> PersistenceInstaller::InstallDatabase(
    const std::string& name, const std::string& path) {
  // The migration records the build's package versions beside the application's own.
  const auto packages = BrannicGames::PackageVersionAccess::LoadFromResources();
  auto provider = std::make_shared<BrannicGames::Database::DatabaseProvider>(
      name, path, BrannicGames::Database::DataMigrationOptions::OnlyRegisterVersion, false,
      BrannicGames::Database::MigrationVersions::OfRunningBuildAndPackages(packages.get()));
  // With OnlyRegisterVersion the provider completes this in its constructor, so the wait does not
  // cover the version writes still queued in the background.
  co_await provider->Initialized();
  Declaration().Register<BrannicGames::Database::IDatabaseProvider>(provider);
  co_return provider;
}

Engine::Task<std::shared_ptr<BrannicGames::IPersistentData>> PersistenceInstaller::InstallPersistentData(
    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider) {
  // Registration follows the await, so a Create that throws leaves no IPersistentData registered
  // by this call.
  std::shared_ptr<BrannicGames::IPersistentData> persistentData =
      co_await BrannicGames::PersistentData::Create(*databaseProvider, false);
  Declaration().Register<BrannicGames::IPersistentData>(persistentData);
  co_return persistentData;
}

Engine::Task<void> PersistenceInstaller::InstallClocks(
    Engine::GameObject& host, std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider) {
  // One listener serves both the Timer and the real-world clocks, so both depend on the host
  // object that owns it.
  auto* listener = host.AddComponent<BrannicGames::TimerListener>();
  Declaration().Register<BrannicGames::Timer>(std::make_shared<BrannicGames::Timer>(*listener));
  // GetDatabase throws std::logic_error until the provider has finished initializing, so
  // InstallDatabase's task must have completed before this step.
  auto clocksDatabase = std::make_shared<BrannicGames::Persistence::ClocksDatabase>(databaseProvider->GetDatabase());
  std::shared_ptr<BrannicGames::Clock::IRealWorldClocks> clocks =
      co_await BrannicGames::Clock::RealWorldClocks::Create(*listener, clocksDatabase);
  Declaration().Register<BrannicGames::Clock::IRealWorldClocks>(clocks);
}

}  // namespace Vantorel
