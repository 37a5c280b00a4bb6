#include "battle_view/cards/UnitGachaCardView.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void UnitGachaCardView::Setup(std::shared_ptr<::Vantorel::UnitCard> unitCard) {
  UnitCardView::Setup(std::move(unitCard));
  auto cardService = ServiceLocator::GameServices::GetService<ICardService>();
  // Asking marks the card as reported, so a second face of it shows no tag.
  const bool recentlyOwned = cardService && cardService->IsCardRecentlyOwned(CurrentUnitCard->CardConfig()->ID());
  if (newTag) newTag->SetActive(recentlyOwned);
}

void UnitGachaCardView::Deserialize(const Engine::FieldReader& fields) {
  UnitCardView::Deserialize(fields);
  fields.Read("newTag", newTag);
}

}  // namespace Vantorel
