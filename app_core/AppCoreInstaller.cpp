/*
 * Declares the application core's services under one name and registers them. Both install methods
 * go through the same declaration, which lists the two service types they supply.
 */
#include "app_core/AppCoreInstaller.hpp"

#include "app_core/event_bus/QVEventManager.hpp"
#include "app_core/logger/ILogger.hpp"
#include "app_core/logger/Logger.hpp"

namespace Vantorel {

const ServiceLocator::InstallerDeclaration& AppCoreInstaller::Declaration() {
  using ServiceLocator::InstallerDeclaration;
  // Built on the first call and shared by reference afterwards.
  static const InstallerDeclaration declaration("app_core", InstallerDeclaration::Types<BrannicGames::ILogger, IEventManager>(),
                                                {});
  return declaration;
}

Engine::Task<std::shared_ptr<BrannicGames::ILogger>> AppCoreInstaller::InstallLogger() {
  // Registration waits until creation has finished, so a logger still being created is not
  // registered.
  std::shared_ptr<BrannicGames::ILogger> logger = co_await BrannicGames::Logger::Create();
  Declaration().Register<BrannicGames::ILogger>(logger);
  co_return logger;
}

void AppCoreInstaller::InstallEventManager() {
  Declaration().Register<IEventManager>(std::make_shared<QVEventManager>());
}

}  // namespace Vantorel
