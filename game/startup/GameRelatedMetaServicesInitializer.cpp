#include "game/startup/GameRelatedMetaServicesInitializer.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle_view/cards/UnitCardViewService.hpp"
#include "meta_view/credits/CreditsViewService.hpp"

namespace System::ServicesInitializer {

Engine::Task<void> GameRelatedMetaServicesInitializer::InitServices(std::shared_ptr<BrannicGames::ILogger> logger) {
  std::shared_ptr<Vantorel::CardViews::UnitCardViewService> unitCardViews =
      co_await Vantorel::CardViews::UnitCardViewService::Create(logger);
  ServiceLocator::GameServices::RegisterService<Vantorel::CardViews::IUnitCardViewService>(unitCardViews);
  std::shared_ptr<Vantorel::View::Credits::ICreditsViewService> creditViews =
      co_await Vantorel::View::Credits::CreditsViewService::Create();
  ServiceLocator::GameServices::RegisterService<Vantorel::View::Credits::ICreditsViewService>(creditViews);
}

}  // namespace System::ServicesInitializer
