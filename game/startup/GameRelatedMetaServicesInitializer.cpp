/*
 * Installs the unit-card views and then the credits views, strictly in turn, so an exception from
 * the first skips the second and reaches the caller.
 */
#include "game/startup/GameRelatedMetaServicesInitializer.hpp"

#include <utility>

#include "battle_view/BattleViewInstaller.hpp"
#include "meta_view/MetaViewInstaller.hpp"

namespace System::ServicesInitializer {

Engine::Task<void> GameRelatedMetaServicesInitializer::InitServices(std::shared_ptr<BrannicGames::ILogger> logger) {
  co_await Vantorel::BattleViewInstaller::InstallUnitCardViews(std::move(logger));
  co_await Vantorel::MetaViewInstaller::InstallCreditsViews();
}

}  // namespace System::ServicesInitializer
