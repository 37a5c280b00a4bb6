#pragma once

namespace Vantorel::View::Inventory {

class CardInventoryScreenView;
class CardInfoScreenView;
class RankUpPopupView;

// The self-player (--autoplay) on the card screens, with the presses a player makes: on the card
// panel it first puts a rarer card it owns in the deck (its entry, the info screen's equip
// button, then the slot of the deck's commonest card), then taps the deck card to upgrade next;
// on that card's info screen it ranks it up or else levels it up once and goes back, and it
// closes the rank-up screen. Once nothing is left to do (or a step asked for changed nothing)
// it goes back to the hub's own panel. Each press waits for the screens to settle. Nothing
// happens without autoplay.
class CardsAutoPlay {
 public:
  CardsAutoPlay() = delete;

  // At each showing of the panel; a lead started earlier stops.
  static void LeadCardPanel(CardInventoryScreenView& panel);
  static void UpgradeShownCard(CardInfoScreenView& screen);
  static void CloseRankUpScreen(RankUpPopupView& screen);

 private:
  inline static int panelLead_ = 0;
};

}  // namespace Vantorel::View::Inventory
