#pragma once

#include <memory>

#include "app_core/service_locator/InstallerDeclaration.hpp"
#include "battle_view/BoardTypes.hpp"
#include "battle_view/cards/CardViewTypes.hpp"
#include "battle_view/units/UnitViewTypes.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace BrannicGames {
class ILogger;
}

namespace Vantorel {

// The battle screen's part of start-up: the gameplay states' way to their popups, and the views of
// unit cards, board units and abilities.
class BattleViewInstaller {
 public:
  BattleViewInstaller() = delete;

  static const ServiceLocator::InstallerDeclaration& Declaration();

  // Inline, as game/LayerTypes.hpp is: a program that only registers the content types links
  // none of the services the installer creates.
  static void RegisterTypes(Engine::TypeRegistry& registry) {
    RegisterBoardTypes(registry);
    RegisterCardViewTypes(registry);
    View::Units::RegisterUnitViewTypes(registry);
  }

  // The gameplay states sit below the screen flow and open their popups through this.
  static void InstallGameplayScreenFlow();
  static Engine::Task<void> InstallUnitCardViews(std::shared_ptr<BrannicGames::ILogger> logger);
  static Engine::Task<void> InstallUnitViews();
  static Engine::Task<void> InstallAbilityViews();
};

}  // namespace Vantorel
