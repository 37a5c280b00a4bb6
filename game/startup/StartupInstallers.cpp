/*
 * Gathers the declarations of ten subsystem installers into one list, so that code walking the
 * start-up installers needs neither their classes nor their headers.
 */
#include "game/startup/StartupInstallers.hpp"

#include "app_core/AppCoreInstaller.hpp"
#include "battle/BattleInstaller.hpp"
#include "battle_view/BattleViewInstaller.hpp"
#include "economy/EconomyInstaller.hpp"
#include "meta_view/MetaViewInstaller.hpp"
#include "persistence/PersistenceInstaller.hpp"
#include "presentation/PresentationInstaller.hpp"
#include "qa_tools/QAToolsInstaller.hpp"
#include "services/ServicesInstaller.hpp"
#include "stages/StagesInstaller.hpp"

namespace ServicesInitializer {

std::vector<const ServiceLocator::InstallerDeclaration*> StartupInstallers() {
  // The order counts and reads left to right, row by row: a new installer goes after the layers
  // below it. The vector holds plain pointers and owns none of the declarations.
  return {&Vantorel::AppCoreInstaller::Declaration(),      &Vantorel::PersistenceInstaller::Declaration(),
          &Vantorel::ServicesInstaller::Declaration(),     &Vantorel::BattleInstaller::Declaration(),
          &Vantorel::EconomyInstaller::Declaration(),      &Vantorel::StagesInstaller::Declaration(),
          &Vantorel::PresentationInstaller::Declaration(), &Vantorel::BattleViewInstaller::Declaration(),
          &Vantorel::MetaViewInstaller::Declaration(),     &Vantorel::QAToolsInstaller::Declaration()};
}

}  // namespace ServicesInitializer
