#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/cards/UnitCard.hpp"

namespace Vantorel::View::HUB {

// What the self-player (--autoplay) spends between stages, as a player who wants to win the next
// one would: the gacha's tokens on boxes, then soft currency and card copies on the deck's cards,
// and a rarer card won is put in the deck. Only what the game gives for playing is spent; hard
// currency, which a player may have bought, is kept.
struct MetaAutoPlayChoices {
  using Cards = std::vector<std::shared_ptr<UnitCard>>;

  // A box of the remote prices can be opened for its token price now.
  static bool CanOpenABoxWithTokens();
  // The current deck's cards, as the card service holds them.
  static Cards CurrentDeck();
  // The deck card to upgrade next: the first that can be ranked up (a rank raises its stats and
  // its level cap), else the lowest-levelled one that can be levelled up, so the soft currency is
  // spread over the whole deck; none when no upgrade is affordable.
  static std::shared_ptr<UnitCard> NextDeckCardToUpgrade(const Cards& deck = CurrentDeck());
  // An owned card the card panel lists, outside the deck and of a higher rarity than the deck's
  // commonest card (the rarest first, the first of equals); none when there is no such card.
  static std::shared_ptr<UnitCard> CardToEquip(const Cards& deck = CurrentDeck());
  // The deck card a card to equip replaces: the commonest, then the lowest rank and level, the
  // last of equals.
  static std::shared_ptr<UnitCard> CardToReplace(const Cards& deck = CurrentDeck());
  // The card's progress as one text (id, level and rank), to see whether an upgrade happened.
  static std::string ProgressKey(const UnitCard& card);
};

}  // namespace Vantorel::View::HUB
