#pragma once

#include <memory>

#include "app_core/service_locator/InstallerDeclaration.hpp"
#include "battle/BattleTypes.hpp"
#include "battle/cards/EnemyCardDeckConfig.hpp"
#include "battle/cards/UnitCardConfig.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace Vantorel::Core::Units {
class IBoardUnitsService;
}

namespace Vantorel {

// The battle's part of start-up: the board's units and the entities the abilities spawn.
class BattleInstaller {
 public:
  BattleInstaller() = delete;

  static const ServiceLocator::InstallerDeclaration& Declaration();

  // Inline, as game/LayerTypes.hpp is: a program that only registers the content types links
  // none of the services the installer creates.
  static void RegisterTypes(Engine::TypeRegistry& registry) {
    // With the unit AI and its behaviour-graph tasks, which the board-unit template names.
    RegisterBattleTypes(registry);
    // The unit and enemy card configs are the battle's types, which its content names; the stages'
    // cards register them too (RegisterCardTypes), for the layers above.
    ENGINE_REGISTER_TYPE(registry, UnitCardConfig);
    ENGINE_REGISTER_TYPE(registry, EnemyCardDeckConfig);
  }

  static std::shared_ptr<Core::Units::IBoardUnitsService> InstallBoardUnits();
  static Engine::Task<void> InstallEntities();
};

}  // namespace Vantorel
