/*
 * Binds a card face to one card and redraws its level and rank when they change. Setup leaves the
 * old card, stores the new one, starts the level and rank parts, and fills the remaining parts
 * from the card and its config. The level and rank coroutines draw first and subscribe afterwards,
 * each carrying the binding number of the Setup that started it. Setup and OnDestroy both raise
 * that number, which is how a late coroutine learns that it must not subscribe.
 */
#include "battle_view/cards/UnitCardView.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel {

void UnitCardView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("levelView", levelView);
  fields.Read("rankView", rankView);
  fields.Read("nameText", nameText);
  fields.Read("portraitView", portraitView);
  fields.Read("roleView", roleView);
  fields.Read("factionView", factionView);
  fields.Read("rarityFrameParent", rarityFrameParent);
  fields.Read("commonFrameTemplate", commonFrameTemplate);
  fields.Read("rareFrameTemplate", rareFrameTemplate);
}

void UnitCardView::Setup(std::shared_ptr<::Vantorel::UnitCard> unitCard) {
  // Thrown before anything is changed, so the face stays bound to the card it had.
  if (!unitCard) throw std::invalid_argument("UnitCardView '" + name() + "': Setup needs a card");
  // This has to come before CurrentUnitCard is replaced, because the handlers are removed from the
  // card stored there. In the other order the old card would keep calling this view.
  RemoveCardHandlers();
  CurrentUnitCard = std::move(unitCard);
  const uint64_t binding = ++binding_;
  const Engine::Ref<UnitCardView> self(this);
  BindLevelPart(self, binding).Forget();
  BindRankPart(self, binding).Forget();

  const UnitCardConfig& config = *CurrentUnitCard->CardConfig();
  if (nameText) nameText->SetText(config.Name());
  if (roleView) roleView->SetupAndUpdate(config.Role()).Forget();
  if (factionView) factionView->SetupAndUpdate(config.Faction()).Forget();
  if (portraitView) portraitView->SetupAndUpdate(CurrentUnitCard).Forget();
  SetRarityFrame(config);
}

Engine::Task<void> UnitCardView::BindLevelPart(Engine::OwnerRef<UnitCardView> self, uint64_t binding) {
  if (!self->levelView) co_return;
  self->levelView->Setup(self->CurrentUnitCard);
  co_await self->UpdateLevel();
  // While the redraw was awaited, another Setup may have put a different card in CurrentUnitCard.
  // If the number went from 4 to 5, the coroutine holding 4 stops here; otherwise it would
  // subscribe to the new card in addition to the coroutine holding 5.
  if (self->binding_ != binding) co_return;
  self->CurrentUnitCard->OnUnitCardLevelChanged.Add(self.Get(), &UnitCardView::OnCardLevelChanged);
}

Engine::Task<void> UnitCardView::BindRankPart(Engine::OwnerRef<UnitCardView> self, uint64_t binding) {
  if (!self->rankView) co_return;
  self->rankView->Setup(self->CurrentUnitCard);
  co_await self->UpdateRank();
  if (self->binding_ != binding) co_return;
  self->CurrentUnitCard->OnUnitCardRankChanged.Add(self.Get(), &UnitCardView::OnCardRankChanged);
}

Engine::Task<void> UnitCardView::UpdateLevel() {
  if (!levelView) return Engine::Tasks::CompletedTask();
  return levelView->UpdateView();
}

Engine::Task<void> UnitCardView::UpdateRank() {
  if (!rankView) return Engine::Tasks::CompletedTask();
  return rankView->UpdateView();
}

void UnitCardView::OnCardLevelChanged(DataStructures::MultiBaseInt) { UpdateLevel().Forget(); }

// The level text shows the cap, which follows the rank.
void UnitCardView::OnCardRankChanged(DataStructures::MultiBaseInt) { RedrawAfterRankChange(Engine::Ref<UnitCardView>(this)).Forget(); }

// The two redraws run one after the other, the level only once the stars are finished.
Engine::Task<void> UnitCardView::RedrawAfterRankChange(Engine::OwnerRef<UnitCardView> self) {
  co_await self->UpdateRank();
  co_await self->UpdateLevel();
}

// Runs both on rebinding and on destruction, possibly while the first redraw is still under way
// and no handler has been added yet.
void UnitCardView::RemoveCardHandlers() {
  if (!CurrentUnitCard) return;
  CurrentUnitCard->OnUnitCardLevelChanged.Remove(this, &UnitCardView::OnCardLevelChanged);
  CurrentUnitCard->OnUnitCardRankChanged.Remove(this, &UnitCardView::OnCardRankChanged);
}

void UnitCardView::OnDestroy() {
  RemoveCardHandlers();
  // Makes a first redraw that is still running stale, so it can't subscribe this view after its
  // handlers were removed.
  ++binding_;
}

void UnitCardView::SetRarityFrame(const UnitCardConfig& config) {
  if (!rarityFrameParent) return;
  // A frame that already has the right rarity is kept, so moving between two Rare cards with a
  // Rare frame creates no new object.
  if (InstancedCardRarityView && InstancedCardRarityView->Rarity() == config.Rarity()) return;
  if (InstancedCardRarityView) Engine::Object::Destroy(&InstancedCardRarityView->gameObject());
  // Cleared before the template check, so that the early return below doesn't leave a reference to
  // the destroyed frame.
  InstancedCardRarityView = nullptr;
  // Only Rare has a template of its own; every other rarity uses the common frame.
  const auto& frameTemplate = config.Rarity() == Rarities::Rare ? rareFrameTemplate : commonFrameTemplate;
  if (!frameTemplate) return;
  Engine::GameObject* frame = frameTemplate->Instantiate(rarityFrameParent.Get());
  InstancedCardRarityView = frame->GetComponentInChildren<UnitCardRarityView>(true);
}

}  // namespace Vantorel
