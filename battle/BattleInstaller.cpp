/*
 * Creates the battle's two services and registers each under its interface through one shared
 * declaration, which names both interface types up front. A service added here must be listed in
 * that declaration as well as registered.
 */
#include "battle/BattleInstaller.hpp"

#include "battle/units/EntityService.hpp"
#include "battle/entities/IEntityService.hpp"
#include "battle/units/BoardUnitsService.hpp"
#include "battle/units/IBoardUnitsService.hpp"

namespace Vantorel {

const ServiceLocator::InstallerDeclaration& BattleInstaller::Declaration() {
  using ServiceLocator::InstallerDeclaration;
  static const InstallerDeclaration declaration(
      "battle", InstallerDeclaration::Types<Core::Units::IBoardUnitsService, Core::Entities::IEntityService>(), {});
  return declaration;
}

std::shared_ptr<Core::Units::IBoardUnitsService> BattleInstaller::InstallBoardUnits() {
  auto boardUnits = std::make_shared<Core::Units::BoardUnitsService>();
  Declaration().Register<Core::Units::IBoardUnitsService>(boardUnits);
  return boardUnits;
}

Engine::Task<void> BattleInstaller::InstallEntities() {
  // Registered only after the awaited creation has finished, so the locator is never handed a
  // half-made service.
  std::shared_ptr<Core::Entities::IEntityService> entities = co_await Core::Entities::EntityService::Create();
  Declaration().Register<Core::Entities::IEntityService>(entities);
}

}  // namespace Vantorel
