#pragma once

#include <functional>

#include "meta_view/rewards/RewardsView.hpp"
#include "platform/ui/Text.hpp"
#include "presentation/views/helpers/BasePopupView.hpp"

namespace Vantorel::View {

// "PlayerLevelUpPopup": the level left behind and the new one (one-based) with the reward the
// level-up granted.
//   {"$type": "PlayerLevelUpPopupView", "closeButton": {"$id": 3}, "previousLevelText": {"$id": 4},
//    "currentLevelText": {"$id": 5}, "rewardsView": {"$id": 6}}
class PlayerLevelUpPopupView : public ::Vantorel::View::Common::BasePopupView {
 public:
  static constexpr const char* PopupName = "PlayerLevelUpPopup";
  using Callback = std::function<void()>;

  static void Open(Callback onCloseCallback);
  // Closes once (back key or close buttons), then calls the close callback.
  void Close() override;
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;

 private:
  static Callback& onCloseCallbackStatic();

  Engine::Ref<Engine::Text> previousLevelText_;
  Engine::Ref<Engine::Text> currentLevelText_;
  Engine::Ref<GenericRewards::RewardsView> rewardsView_;
};

}  // namespace Vantorel::View
