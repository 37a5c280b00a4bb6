/*
 * Creates the battle screen's services and registers each one under its interface through a single
 * shared declaration. The screen flow is built on the spot, while the unit card, unit and ability
 * views are awaited first, so each of those is registered only after its own Create task has
 * delivered it.
 */
#include "battle_view/BattleViewInstaller.hpp"

#include "app_core/logger/ILogger.hpp"
#include "battle_view/cards/UnitCardViewService.hpp"
#include "battle_view/run/SceneLoaderGameplayScreenFlow.hpp"
#include "battle_view/units/AbilityViewService.hpp"
#include "battle_view/units/BoardUnitViewService.hpp"
#include "stages/run/IGameplayScreenFlow.hpp"

namespace Vantorel {

const ServiceLocator::InstallerDeclaration& BattleViewInstaller::Declaration() {
  using ServiceLocator::InstallerDeclaration;
  // Built on the first call and shared by every later one. The first list names the four
  // interfaces that the install methods below register, the second the logger that
  // InstallUnitCardViews takes in.
  static const InstallerDeclaration declaration(
      "battle_view",
      InstallerDeclaration::Types<IGameplayScreenFlow, IUnitCardViewService, View::Units::IUnitsViewService,
                                  View::Abilities::IAbilityViewService>(),
      InstallerDeclaration::Types<BrannicGames::ILogger>());
  return declaration;
}

void BattleViewInstaller::InstallGameplayScreenFlow() {
  // No await is needed here, so this is the one install step that is complete when the call
  // returns.
  Declaration().Register<IGameplayScreenFlow>(std::make_shared<SceneLoaderGameplayScreenFlow>());
}

Engine::Task<void> BattleViewInstaller::InstallUnitCardViews(std::shared_ptr<BrannicGames::ILogger> logger) {
  std::shared_ptr<UnitCardViewService> unitCardViews = co_await UnitCardViewService::Create(logger);
  Declaration().Register<IUnitCardViewService>(unitCardViews);
}

Engine::Task<void> BattleViewInstaller::InstallUnitViews() {
  std::shared_ptr<View::Units::IUnitsViewService> views = co_await View::Units::BoardUnitViewService::Create();
  Declaration().Register<View::Units::IUnitsViewService>(views);
}

Engine::Task<void> BattleViewInstaller::InstallAbilityViews() {
  std::shared_ptr<View::Abilities::IAbilityViewService> views = co_await View::Abilities::AbilityViewService::Create();
  Declaration().Register<View::Abilities::IAbilityViewService>(views);
}

}  // namespace Vantorel
