/*
 * Shows a level-up from what the player level service reports: Open stores just the callback, and
 * Awake derives both levels and the reward from the current level. The service must therefore
 * already hold the new level when Awake runs. Close runs the stored callback, which a later Open
 * replaces.
 */
#include "meta_view/rewards/PlayerLevelUpPopupView.hpp"

#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "economy/player_level/IPlayerLevelService.hpp"
#include "meta_view/rewards/RewardPopupOpener.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel::View {

using ServiceLocator::GameServices;

PlayerLevelUpPopupView::Callback& PlayerLevelUpPopupView::onCloseCallbackStatic() {
  static Callback callback;
  return callback;
}

void PlayerLevelUpPopupView::Open(Callback onCloseCallback) {
  onCloseCallbackStatic() = std::move(onCloseCallback);
  GenericRewards::OpenPopupAfterTransitions(PopupName).Forget();
}

void PlayerLevelUpPopupView::Deserialize(const Engine::FieldReader& fields) {
  BasePopupView::Deserialize(fields);
  fields.Read("previousLevelText", previousLevelText_);
  fields.Read("currentLevelText", currentLevelText_);
  fields.Read("rewardsView", rewardsView_);
}

void PlayerLevelUpPopupView::Awake() {
  Setup();
  auto playerLevel = GameServices::GetService<Mvp::PlayerLevel::IPlayerLevelService>();
  if (!playerLevel) throw std::logic_error("The level-up popup needs the player level service");
  const DataStructures::MultiBaseInt current = playerLevel->CurrentLevel();
  // A zero-based current level of 4 gives 3 here, so the one-based texts read 4 and 5.
  const DataStructures::MultiBaseInt previous(current.ZeroBasedValue() - 1);
  if (previousLevelText_) previousLevelText_->SetText(previous.ToString());
  if (currentLevelText_) currentLevelText_->SetText(current.ToString());
  RewardList rewards;
  // The reward is looked up under the level left behind, not the one reached; without a reward the
  // view gets an empty list.
  if (auto reward = playerLevel->GetLevelReward(previous)) rewards.push_back(std::move(reward));
  if (rewardsView_) rewardsView_->SetupAndUpdate(std::move(rewards)).Forget();
}

void PlayerLevelUpPopupView::Close() {
  const bool alreadyClosed = IsClosing() || IsDestroyed();
  BasePopupView::Close();
  // A repeated call ends here, so the screen flow and the callback hear of the close once.
  if (alreadyClosed) return;
  GenericRewards::ClosePopupInScreenFlow(PopupName);
  if (onCloseCallbackStatic()) onCloseCallbackStatic()();
}

}  // namespace Vantorel::View
