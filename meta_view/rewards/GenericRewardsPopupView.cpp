/*
 * Hands rewards and a close callback to a popup that is opened by name only: Open stores both in
 * function-local statics, Awake draws the list and Close runs the callback.
 */
#include "meta_view/rewards/GenericRewardsPopupView.hpp"

#include "meta_view/rewards/RewardPopupOpener.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel::View::GenericRewards {

RewardList& GenericRewardsPopupView::rewardsToShowStatic() {
  static RewardList rewards;
  return rewards;
}

GenericRewardsPopupView::Callback& GenericRewardsPopupView::onCloseCallbackStatic() {
  static Callback callback;
  return callback;
}

void GenericRewardsPopupView::Open(RewardList rewardsToShow, Callback onCloseCallback) {
  // Both are stored before the popup is requested, because Awake reads the list from there; a
  // later Open replaces them.
  rewardsToShowStatic() = std::move(rewardsToShow);
  onCloseCallbackStatic() = std::move(onCloseCallback);
  OpenPopupAfterTransitions(PopupName).Forget();
}

void GenericRewardsPopupView::Deserialize(const Engine::FieldReader& fields) {
  BasePopupView::Deserialize(fields);
  fields.Read("rewardsView", rewardsView_);
}

void GenericRewardsPopupView::Awake() {
  Setup();
  if (rewardsView_) rewardsView_->SetupAndUpdate(rewardsToShowStatic()).Forget();
}

void GenericRewardsPopupView::Close() {
  // Read before the base Close, so that a repeated call is told from the first and the callback
  // runs once.
  const bool alreadyClosed = IsClosing() || IsDestroyed();
  BasePopupView::Close();
  if (alreadyClosed) return;
  GenericRewards::ClosePopupInScreenFlow(PopupName);
  if (onCloseCallbackStatic()) onCloseCallbackStatic()();
}

}  // namespace Vantorel::View::GenericRewards
