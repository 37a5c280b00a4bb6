#include "game/startup/GameRelatedMetaServicesInitializer.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle_view/cards/UnitCardViewService.hpp"

namespace System::ServicesInitializer {

Engine::Task<void> GameRelatedMetaServicesInitializer::InitServices(std::shared_ptr<BrannicGames::ILogger> logger) {
  std::shared_ptr<Vantorel::CardViews::UnitCardViewService> unitCardViews =
      co_await Vantorel::CardViews::UnitCardViewService::Create(logger);
  ServiceLocator::GameServices::RegisterService<Vantorel::CardViews::IUnitCardViewService>(unitCardViews);
}

}  // namespace System::ServicesInitializer
