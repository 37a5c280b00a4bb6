/*
 * Shows the result of a rank-up on a screen of its own. Open stores the card in a static field and
 * loads the screen; the view's Awake then runs Setup, which takes the card from that field and
 * fills the card face, the stats and the two level caps.
 */
#include "meta_view/cards/RankUpPopupView.hpp"

#include <algorithm>
#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "meta_view/cards/CardsAutoPlay.hpp"
#include "platform/content/FieldReader.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "presentation/views/common/UIButtonWrapperCreator.hpp"

namespace Vantorel::View::Inventory {

// Carries the card from Open to Setup, which gets no arguments. It holds on to that card until the
// next Open replaces it.
std::shared_ptr<::Vantorel::UnitCard> RankUpPopupView::unitCardStatic;

void RankUpPopupView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("cardView", cardView);
  fields.Read("statsView", statsView);
  fields.Read("levelCapPreviousText", levelCapPreviousText);
  fields.Read("levelCapCurrentText", levelCapCurrentText);
  fields.Read("closeButton", closeButton);
}

Engine::Task<void> RankUpPopupView::Open(std::shared_ptr<::Vantorel::UnitCard> unitCard) {
  // Has to be set before the screen opens, because Setup throws when it finds no card here.
  unitCardStatic = std::move(unitCard);
  Engine::Task<void> opened = ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen(ScreenName, false);
  co_await opened;
}

void RankUpPopupView::Setup() {
  const std::shared_ptr<::Vantorel::UnitCard> card = unitCardStatic;
  if (!card) throw std::logic_error("The rank-up screen was opened without a card");
  if (closeButton) closeWrapper_ = Common::UIButtonWrapperCreator::SetupCloseSceneButton(closeButton.Get());
  if (cardView) cardView->Setup(card);
  if (statsView) statsView->SetupAndUpdate(card).Forget();
  auto cards = ServiceLocator::GameServices::GetService<ICardService>();
  if (levelCapPreviousText && cards) {
    // Opened after a rank-up, so the card is at rank 1 or above; rank 0 shows its own cap.
    const DataStructures::MultiBaseInt previousRank(std::max(0, card->PlayerCardRank().ZeroBasedValue() - 1));
    // With a zero-based rank of 3 this reads the cap of rank 2, for the same rarity. The current
    // cap comes from the card itself and needs no service.
    levelCapPreviousText->SetText(cards->GetRankConfig(card->Rarity(), previousRank).LevelCap.ToString());
  }
  if (levelCapCurrentText) levelCapCurrentText->SetText(card->CurrentRankConfig().LevelCap.ToString());
  // Comes last, when the close button is already wired and the texts are filled.
  CardsAutoPlay::CloseRankUpScreen(*this);
}

}  // namespace Vantorel::View::Inventory
