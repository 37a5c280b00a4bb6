#pragma once

#include <memory>

#include "app_core/AppCoreTypes.hpp"
#include "app_core/service_locator/InstallerDeclaration.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace BrannicGames {
class ILogger;
}

namespace Vantorel {

// The application core's part of start-up: the logger, first of all services, and the event bus.
class AppCoreInstaller {
 public:
  AppCoreInstaller() = delete;

  static const ServiceLocator::InstallerDeclaration& Declaration();

  // Inline, as game/LayerTypes.hpp is: a program that only registers the content types links
  // none of the services the installer creates.
  static void RegisterTypes(Engine::TypeRegistry& registry) { RegisterAppCoreTypes(registry); }

  static Engine::Task<std::shared_ptr<BrannicGames::ILogger>> InstallLogger();
  static void InstallEventManager();
};

}  // namespace Vantorel
