#pragma once

#include "meta_view/cards/CardInfoScreenView.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"

namespace Vantorel::View::Inventory::Debug {

// A tester control on the card info screen: its buttons move the shown card's level or rank
// by one, without the upgrade rules (the card settles the cost or the refund of the step).
// Hidden in the shipped screen; the tester panel's "Toggle card level debug" shows it.
//   {"$type": "CardProgressionChangerDebugView", "decreaseLevelButton": {"$id": 40},
//    "increaseLevelButton": {"$id": 41}, "cardInfoScreenView": {"$id": 1}, "changeLevel": true}
class CardProgressionChangerDebugView : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> decreaseLevelButton;
  Engine::Ref<Engine::Button> increaseLevelButton;
  Engine::Ref<CardInfoScreenView> cardInfoScreenView;
  bool changeRank = false;
  bool changeLevel = false;

  void IncreaseSetCardProgression() { ChangeBy(1); }
  void DecreaseSetCardProgression() { ChangeBy(-1); }
  // Shows the control's object when it is hidden in the hierarchy, hides it otherwise.
  void ToggleShowState();

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ChangeBy(int amount);
};

}  // namespace Vantorel::View::Inventory::Debug
