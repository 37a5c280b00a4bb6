#pragma once

#include "app_core/service_locator/InstallerDeclaration.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "qa_tools/QAToolsTypes.hpp"

namespace Vantorel {

// The QA tools' part of start-up: their content types. They create no service; their panel and
// cheats use those of the other subsystems once the game runs.
class QAToolsInstaller {
 public:
  QAToolsInstaller() = delete;

  static const ServiceLocator::InstallerDeclaration& Declaration();

  // Inline, as game/LayerTypes.hpp is.
  static void RegisterTypes(Engine::TypeRegistry& registry) { RegisterQAToolsTypes(registry); }
};

}  // namespace Vantorel
