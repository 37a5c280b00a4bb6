/*
 * Looks up a credit's icon by name and puts it on the image. Setup marks the view as named and
 * asks for an update, and the update starts a lookup that finishes on its own, so the image can
 * change some time after Setup returns.
 */
#include "meta_view/credits/CreditSpriteView.hpp"

#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/credits/ICreditsViewService.hpp"

namespace Vantorel::View::Credits {

using ServiceLocator::GameServices;

void CreditSpriteView::Setup(std::string creditName) {
  // Set before the rest so that the update below is not turned away as too early.
  named_ = true;
  ::Vantorel::View::Common::SpriteView<std::string>::Setup(std::move(creditName));
  UpdateView().Forget();
}

void CreditSpriteView::UpdateViewInternal() {
  if (!named_) {
    if (auto logger = GameServices::GetService<BrannicGames::ILogger>()) {
      logger->LogWarning("Credits", "[CreditSpriteView] Trying to update before Setup is complete");
    }
    return;
  }
  ShowCreditSprite(this, ViewObject).Forget();
}

// creditName is taken by value: the coroutine needs its own copy while it waits, as ViewObject may
// be given another name meanwhile.
Engine::Task<void> CreditSpriteView::ShowCreditSprite(Engine::OwnerRef<CreditSpriteView> self, std::string creditName) {
  auto service = GameServices::GetService<ICreditsViewService>();
  if (!service) throw std::logic_error("The credit icon '" + creditName + "' needs the credits view service");
  Engine::Task<std::pair<bool, Engine::UiSprite>> looking = service->TryGetCreditSprite(creditName);
  auto [found, sprite] = co_await looking;
  if (found) self->SetImage(sprite);
}

}  // namespace Vantorel::View::Credits
