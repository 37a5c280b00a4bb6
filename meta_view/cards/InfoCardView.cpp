/*
 * Fills the big card from one unit card. Setup passes the card to the rarity, stats and
 * description parts, then to the base class, and sets the rank bar last; UpdateRank and
 * UpdateStats can later redraw their own part without a new Setup. Parts that are not set are
 * skipped.
 */
#include "meta_view/cards/InfoCardView.hpp"

#include <algorithm>
#include <cmath>

#include "battle/cards/ICardService.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel::View::Inventory {

void InfoCardView::Deserialize(const Engine::FieldReader& fields) {
  UnitCardView::Deserialize(fields);
  fields.Read("statsView", statsView);
  fields.Read("cardRarityView", cardRarityView);
  fields.Read("cardRankProgressSlider", cardRankProgressSlider);
  fields.Read("descriptionLocalizeText", descriptionLocalizeText);
}

float InfoCardView::RankProgress(const ::Vantorel::UnitCard& card) {
  const int32_t required = card.CurrentRankConfig().RankCardsRequired;
  if (required <= 0) return 1.0f;
  // Both numbers are doubles here, so 3 copies held of 4 give 0.75 and not 0.
  const double held = ICardService::GetUnitCardCreditAmount(card.CardConfig()->ID());
  const double share = held / static_cast<double>(required);
  // Positive infinity shows a full bar; NaN and negative infinity show an empty one. NaN has to be
  // caught here because std::clamp does not bring it into range.
  if (!std::isfinite(share)) return share > 0 ? 1.0f : 0.0f;
  return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

void InfoCardView::Setup(std::shared_ptr<::Vantorel::UnitCard> unitCard) {
  if (!unitCard) throw std::invalid_argument("InfoCardView '" + name() + "': Setup needs a card");
  if (cardRarityView) cardRarityView->SetupAndUpdate(unitCard->Rarity()).Forget();
  if (statsView) statsView->SetupAndUpdate(unitCard).Forget();
  if (descriptionLocalizeText) {
    descriptionLocalizeText->SetKey(Engine::Format(DescriptionLocalizationFormat, unitCard->CardConfig()->ID()),
                                    DescriptionTable);
  }
  // The move empties unitCard, so the lines that read it stay above. UpdateRank reads
  // CurrentUnitCard instead and therefore comes after the base setup.
  UnitCardView::Setup(std::move(unitCard));
  UpdateRank().Forget();
}

Engine::Task<void> InfoCardView::UpdateRank() {
  if (cardRankProgressSlider && CurrentUnitCard) cardRankProgressSlider->SetValue(RankProgress(*CurrentUnitCard));
  return UnitCardView::UpdateRank();
}

void InfoCardView::UpdateStats() {
  if (statsView) statsView->UpdateView().Forget();
}

}  // namespace Vantorel::View::Inventory
