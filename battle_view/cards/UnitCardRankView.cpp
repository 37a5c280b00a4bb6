/*
 * Turns a card's rank into one sprite index per star. UpdateViewInternal finds out whether the
 * card is owned, lets ShownRank choose the rank, and sets each switcher from the list
 * StarSpriteIndexes returns.
 */
#include "battle_view/cards/UnitCardRankView.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel {

std::vector<int> UnitCardRankView::StarSpriteIndexes(int shownRank, int starCount) {
  std::vector<int> indexes;
  if (starCount <= 0) return indexes;
  // The rank is zero-based, so rank 0 already lights one star.
  const int lit = shownRank + 1;
  int secondKind = 0;
  // The top rank needs its own case: with five stars, lit is 10 and the remainder 10 % 5 is 0,
  // which would leave the whole row in the first kind.
  if (shownRank == TopRank) {
    secondKind = starCount;
  } else if (lit > starCount) {
    // With five stars, rank 6 gives lit 7 and secondKind 2, so the row becomes 2, 2, 1, 1, 1.
    secondKind = lit % starCount;
  }
  for (int star = 0; star < starCount; ++star) indexes.push_back(star < secondKind ? 2 : (star < lit ? 1 : 0));
  return indexes;
}

int UnitCardRankView::ShownRank(const ::Vantorel::UnitCard& card, bool owned) {
  if (card.Rarity() == Rarities::Rare && !owned) return 1;
  return card.PlayerCardRank();
}

void UnitCardRankView::Deserialize(const Engine::FieldReader& fields) {
  View::Deserialize(fields);
  fields.Read("starsSpriteSwitchers", starsSpriteSwitchers);
}

void UnitCardRankView::UpdateViewInternal() {
  if (!unitCard()) return;
  auto cardService = ServiceLocator::GameServices::GetService<ICardService>();
  // Without a card service the card counts as unowned, so a Rare one shows rank 1.
  const bool owned = cardService && cardService->IsCardOwned(unitCard()->CardConfig()->ID());
  const std::vector<int> indexes = StarSpriteIndexes(ShownRank(*unitCard(), owned), static_cast<int>(starsSpriteSwitchers.size()));
  for (size_t star = 0; star < indexes.size(); ++star) {
    if (starsSpriteSwitchers[star]) starsSpriteSwitchers[star]->SetSprite(indexes[star]);
  }
}

}  // namespace Vantorel
