#pragma once

#include <functional>

#include "economy/rewards/IRewardsService.hpp"
#include "meta_view/rewards/RewardsView.hpp"
#include "presentation/views/helpers/BasePopupView.hpp"

namespace Vantorel::View::GenericRewards {

// "GenericRewardPopup": the rewards just granted. Open writes its arguments before the popup
// exists; they stay for the next one that opens without a fresh Open.
//   {"$type": "GenericRewardsPopupView", "closeButton": {"$id": 3}, "rewardsView": {"$id": 4}}
class GenericRewardsPopupView : public ::Vantorel::View::Common::BasePopupView {
 public:
  static constexpr const char* PopupName = "GenericRewardPopup";
  using Callback = std::function<void()>;

  static void Open(RewardList rewardsToShow, Callback onCloseCallback);
  // Closes once (back key or close buttons), then calls the close callback.
  void Close() override;
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;

 private:
  static RewardList& rewardsToShowStatic();
  static Callback& onCloseCallbackStatic();

  Engine::Ref<RewardsView> rewardsView_;
};

}  // namespace Vantorel::View::GenericRewards
