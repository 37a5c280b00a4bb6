/*
 * Turns failed-save events into one popup at a time. WatchSaveFailures ties the event to Open,
 * which raises the open flag and requests the popup; the view's OnDestroy lowers the flag, so a
 * later failure can open it again.
 */
#include "meta_view/notices/SaveFailedPopupView.hpp"

#include <optional>
#include <string>

#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/rewards/RewardPopupOpener.hpp"
#include "persistence/database/SaveFailures.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"

namespace Vantorel::View {
namespace {

std::optional<Engine::Subscription>& Watching() {
  static std::optional<Engine::Subscription> subscription;
  return subscription;
}

}  // namespace

void SaveFailedPopupView::WatchSaveFailures() {
  // A second subscription would overwrite the stored one, which StopWatching could then no longer
  // remove.
  if (Watching()) return;
  Watching() = BrannicGames::Database::SaveFailures::OnFailed().Add([](const std::string&) { Open(); });
}

void SaveFailedPopupView::StopWatching() {
  if (Watching()) BrannicGames::Database::SaveFailures::OnFailed().Remove(*Watching());
  Watching().reset();
}

void SaveFailedPopupView::Open() {
  // Before the screen flow exists (early in the start) the error line is all there is.
  if (open || !ServiceLocator::GameServices::GetService<BrannicGames::ScreenFlow::IScreenFlowController>()) return;
  // Raised before the popup exists, so further failures during the transitions do not request a
  // second one.
  open = true;
  GenericRewards::OpenPopupAfterTransitions(PopupName).Forget();
}

void SaveFailedPopupView::Awake() { Setup(); }

void SaveFailedPopupView::Close() {
  // Read before the base call, which can change these states; a repeated Close then skips the
  // screen flow.
  const bool alreadyClosed = IsClosing() || IsDestroyed();
  BasePopupView::Close();
  if (alreadyClosed) return;
  GenericRewards::ClosePopupInScreenFlow(PopupName);
}

void SaveFailedPopupView::OnDestroy() { open = false; }

}  // namespace Vantorel::View
