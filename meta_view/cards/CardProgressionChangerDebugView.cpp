/*
 * Lets two buttons step the progression of the card that the info screen currently shows. Both
 * handlers go through ChangeBy, which changes the card and then has the info screen redraw the
 * part concerned. The listeners added in Awake are removed in OnDestroy.
 */
#include "meta_view/cards/CardProgressionChangerDebugView.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel::View::Inventory::Debug {

void CardProgressionChangerDebugView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("decreaseLevelButton", decreaseLevelButton);
  fields.Read("increaseLevelButton", increaseLevelButton);
  fields.Read("cardInfoScreenView", cardInfoScreenView);
  fields.Read("changeRank", changeRank);
  fields.Read("changeLevel", changeLevel);
}

void CardProgressionChangerDebugView::Awake() {
  if (increaseLevelButton) {
    increaseLevelButton->onClick().AddListener(this, &CardProgressionChangerDebugView::IncreaseSetCardProgression);
  }
  if (decreaseLevelButton) {
    decreaseLevelButton->onClick().AddListener(this, &CardProgressionChangerDebugView::DecreaseSetCardProgression);
  }
}

void CardProgressionChangerDebugView::OnDestroy() {
  if (increaseLevelButton) {
    increaseLevelButton->onClick().RemoveListener(this, &CardProgressionChangerDebugView::IncreaseSetCardProgression);
  }
  if (decreaseLevelButton) {
    decreaseLevelButton->onClick().RemoveListener(this, &CardProgressionChangerDebugView::DecreaseSetCardProgression);
  }
}

void CardProgressionChangerDebugView::ChangeBy(int amount) {
  // Works on the static card shared with the info screen, so no card of its own can fall out of
  // step.
  const auto& card = CardInfoScreenView::selectedCardStatic;
  if (!card) return;
  // The two flags are independent: with both set, one press moves level and rank; with neither, it
  // changes nothing.
  if (changeLevel) {
    card->DEBUG_ChangePlayerCardLevelByAmount(amount);
    if (cardInfoScreenView) cardInfoScreenView->UpdateLevelView();
  }
  if (changeRank) {
    card->DEBUG_ChangePlayerCardRankByAmount(amount);
    if (cardInfoScreenView) cardInfoScreenView->UpdateRankView();
  }
}

// Tests visibility in the hierarchy, so a control hidden through a parent is told to show, not to
// hide.
void CardProgressionChangerDebugView::ToggleShowState() { gameObject().SetActive(!gameObject().activeInHierarchy()); }

}  // namespace Vantorel::View::Inventory::Debug
