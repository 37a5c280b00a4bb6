#pragma once

#include <memory>

#include "battle_view/cards/UnitCardStatsView.hpp"
#include "battle_view/cards/UnitCardView.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "presentation/views/common/UIButtonWrapper.hpp"

namespace Vantorel::View::Inventory {

// "RankUpPopup": the card that just ranked up, its stats, and its level cap before and after
// the rank-up (one-based).
//   {"$type": "RankUpPopupView", "cardView": {"$id": 2}, "statsView": {"$id": 3},
//    "levelCapPreviousText": {"$id": 4}, "levelCapCurrentText": {"$id": 5}, "closeButton": {"$id": 6}}
class RankUpPopupView : public Engine::Behaviour {
 public:
  static constexpr const char* ScreenName = "RankUpPopup";

  Engine::Ref<UnitCardView> cardView;
  Engine::Ref<UnitCardStatsView> statsView;
  Engine::Ref<Engine::Text> levelCapPreviousText;
  Engine::Ref<Engine::Text> levelCapCurrentText;
  Engine::Ref<Engine::Button> closeButton;

  static std::shared_ptr<::Vantorel::UnitCard> unitCardStatic;

  // Completes once the screen flow has opened the screen.
  static Engine::Task<void> Open(std::shared_ptr<::Vantorel::UnitCard> unitCard);
  void Setup();

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override { Setup(); }

 private:
  std::shared_ptr<Common::UIButtonWrapper> closeWrapper_;
};

}  // namespace Vantorel::View::Inventory
