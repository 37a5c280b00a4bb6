/*
 * Fills the summon popups with cards drawn from the deck. The row view draws the number the summon
 * service gives for the current room and hands each card view a check to ask before summoning; the
 * single-button view draws one card. Both draw through the same helper, and each call of
 * SetupSummonElements makes a new draw.
 */
#include "battle_view/hud/ChooseSummonUnitView.hpp"

#include <algorithm>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle_view/board/DraggableObject.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "stages/run/ISummonService.hpp"

namespace Vantorel {

namespace {
ICardService::CardList Draw(int count) {
  auto cards = ServiceLocator::GameServices::GetService<ICardService>();
  // A missing card service is an error here, unlike an empty draw, which the callers accept.
  if (!cards) throw std::logic_error("The summon popup has no card service to draw from");
  return cards->DrawCardsFromDeck(count);
}
}  // namespace

void ChooseSummonUnitView::Deserialize(const Engine::FieldReader& fields) {
  SummonUnitView::Deserialize(fields);
  fields.Read("preInstantiatedUnitCardsArray", preInstantiatedUnitCardsArray);
}

bool ChooseSummonUnitView::ShouldAllowSummon() const {
  auto service = SummonService();
  return service->HasSummonsLeft() && !service->IsTryingToSummonUnit() && !DraggableObject::IsAnyDraggableBeingDragged();
}

// Card views beyond the drawn cards stay as the scene has them.
void ChooseSummonUnitView::SetupSummonElements() {
  const ICardService::CardList drawn = Draw(SummonService()->GetSummonDrawSizeForCurrentRoom());
  // The shorter list sets the count: three drawn cards and two views fill two views, and the third
  // card is not shown.
  const size_t shown = std::min(drawn.size(), preInstantiatedUnitCardsArray.size());
  for (size_t i = 0; i < shown; ++i) {
    auto& view = preInstantiatedUnitCardsArray[i];
    if (!view) continue;
    view->gameObject().SetActive(true);
    // The check is handed over as a callback, so it gives the state at the time it is called;
    // summons left and dragging can change after the set-up.
    view->Setup(drawn[i], [this] { return ShouldAllowSummon(); });
  }
}

void RandomSummonUnitView::Deserialize(const Engine::FieldReader& fields) {
  SummonUnitView::Deserialize(fields);
  fields.Read("summonUnitButton", summonUnitButton);
}

void RandomSummonUnitView::SetupSummonElements() {
  const ICardService::CardList drawn = Draw(1);
  if (!summonUnitButton || drawn.empty()) return;
  summonUnitButton->Setup(drawn.front());
  summonUnitButton->gameObject().SetActive(true);
}

}  // namespace Vantorel
