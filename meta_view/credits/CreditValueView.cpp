/*
 * Keeps a text in step with a credit's balance. Setup hides the view and starts SetupSteps, which
 * waits for the services, subscribes to credit changes, draws and shows the view. After that each
 * change event goes through ShouldUpdateViewOnCreditChanged, which subclasses can override along
 * with GetCreditValue.
 */
#include "meta_view/credits/CreditValueView.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "platform/text/Format.hpp"
#include "platform/ui/Text.hpp"

namespace Vantorel::View::Credits {

using ServiceLocator::GameServices;

void CreditValueView::Setup(std::string creditName) {
  Hide();
  ::Vantorel::View::Common::TextView<std::string>::Setup(std::move(creditName));
  SetupSteps(this).Forget();
}

Engine::Task<void> CreditValueView::SetupSteps(Engine::OwnerRef<CreditValueView> self) {
  Engine::Task<bool> started = GameServices::InitializationTask();
  co_await started;
  self->creditsService = GameServices::GetService<BrannicGames::ICredits>();
  // Subscribing before the first drawing means that a change arriving while it runs still asks for
  // a redraw.
  self->RegisterAutoUpdate();
  Engine::Task<void> drawn = self->UpdateView();
  co_await drawn;
  self->Show();
}

void CreditValueView::RegisterAutoUpdate() {
  // Without a credits service nothing is followed, and GetCreditValue gives 0.
  if (subscription_ || !creditsService) return;
  subscription_ = creditsService->SubscribeCreditChanged(
      [this](const std::string& changedCreditId) { HandleOnCreditChangedEvent(changedCreditId); });
}

void CreditValueView::DeregisterAutoUpdate() {
  if (subscription_ && creditsService) creditsService->UnsubscribeCreditChanged(*subscription_);
  subscription_.reset();
}

// The subscribed callback holds a plain this pointer, so it must be removed before the view is
// gone.
void CreditValueView::OnDestroy() { DeregisterAutoUpdate(); }

void CreditValueView::HandleOnCreditChangedEvent(const std::string& changedCreditId) {
  if (ShouldUpdateViewOnCreditChanged(changedCreditId)) UpdateView().Forget();
}

void CreditValueView::UpdateViewInternal() { SetText({Engine::Format("{0:N0}", GetCreditValue())}).Forget(); }

double CreditValueView::GetCreditValue() { return creditsService ? creditsService->GetCreditValue(creditId()) : 0.0; }

bool CreditValueView::ShouldUpdateViewOnCreditChanged(const std::string& changedCreditId) {
  return changedCreditId == creditId();
}

void CreditValueView::SetTextColor(const RgbaColor& colour) {
  if (Engine::Text* text = TextComponent()) text->SetColor(Engine::Color{colour.r, colour.g, colour.b, colour.a});
}

}  // namespace Vantorel::View::Credits
