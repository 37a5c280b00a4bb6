/*
 * Builds a strip of room slots for the current stage and moves a marker along it as rooms are won.
 * Start opens a state listener and a set-up task; the task waits for the game services and then
 * for a stage config before it makes the slots, places the marker and subscribes to the HUD
 * victory event. A victory passes through in two steps: the change to RoomVictory stores the room
 * index, and the later HUD event uses it to move the strip or the marker.
 */
#include "battle_view/hud/StageProgressionView.hpp"

#include <algorithm>
#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/RectTransform.hpp"
#include "stages/run/StageConfig.hpp"

namespace Vantorel {

void StageProgressionView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("hudEvents", hudEvents);
  fields.Read("currRoomSlotView", currRoomSlotView);
  fields.Read("roomSlotsParent", roomSlotsParent);
  fields.Read("slotViewTemplate", slotViewTemplate);
  fields.Read("slotsScrollRect", slotsScrollRect);
  fields.Read("scrollSnap", scrollSnap);
  fields.Read("onScrollSnapGoToNextPanel", onScrollSnapGoToNextPanel);
  fields.Read("panelToShowAtCenterIndex", panelToShowAtCenterIndex);
}

void StageProgressionView::Start() {
  states.Listen(this, [this](GameStateNames state, const std::shared_ptr<IGameState>&) { OnStateChanged(state); }).Forget();
  SetUpWhenStageIsKnown(Engine::Ref<StageProgressionView>(this)).Forget();
}

void StageProgressionView::OnDestroy() {
  states.Stop();
  // The victory listener holds a bare pointer to this view, so it has to leave the event before
  // the view is gone.
  if (hudEvents && roomVictorySubscription) hudEvents->OnRoomVictory.listeners.Remove(*roomVictorySubscription);
  roomVictorySubscription.reset();
}

Engine::Task<void> StageProgressionView::SetUpWhenStageIsKnown(Engine::OwnerRef<StageProgressionView> self) {
  co_await ServiceLocator::GameServices::InitializationTask();
  self->stageService = ServiceLocator::GameServices::GetService<IStageService>();
  if (!self->stageService) throw std::logic_error("StageProgressionView: no stage service is registered");
  // The config can still be null once the services are ready, so the task looks again each frame;
  // SetUpRoomSlots dereferences it without a check.
  while (!self->stageService->CurrentStageConfig()) {
    co_await Engine::Async::NextFrame();
  }
  self->SetUpRoomSlots();
  self->PlaceMarkerOnCurrentRoom();
  if (self->currRoomSlotView) self->currRoomSlotView->UpdateCurrentRoomNumber(false, self->CurrentRoomIndex()).Forget();
  if (self->scrollSnap) self->scrollSnap->SetStartingPanel(self->panelToShowAtCenterIndex);
  if (self->hudEvents) {
    StageProgressionView* view = self.Get();
    // Subscribing comes last, so a victory event finds the slots already built and the marker
    // placed.
    self->roomVictorySubscription = self->hudEvents->OnRoomVictory.listeners.Add([view] { view->OnRoomVictory(); });
  }
}

int StageProgressionView::CurrentRoomIndex() const {
  // Until the set-up task has found the stage service, the index reads 0, the first room.
  return stageService ? stageService->CurrentRoomIndex().ZeroBasedValue() : 0;
}

// The marker itself moves in two cases: the strip is scrolled past 0.95 of its range, or the
// marker has already left the middle. The second case keeps it walking once it has started. A
// position of 0.97 counts as the end, exactly 0.95 does not.
bool StageProgressionView::ShouldMoveCurrentRoomSlot() const {
  const bool atStripEnd = slotsScrollRect && slotsScrollRect->horizontalNormalizedPosition() > SlotScrollEndThreshold;
  const bool markerOffCentre = currRoomSlotView && !currRoomSlotView->IsPositionedInMiddle();
  return atStripEnd || markerOffCentre;
}

void StageProgressionView::SetUpRoomSlots() {
  const auto& rooms = stageService->CurrentStageConfig()->Rooms();
  for (int index = 0; index < static_cast<int>(rooms.size()); ++index) {
    // Stays null when there is no template, and the room is then skipped below. With a scroll snap
    // the panel is added at the room's index, otherwise it is created under roomSlotsParent.
    Engine::GameObject* panel = nullptr;
    if (scrollSnap && slotViewTemplate) {
      panel = scrollSnap->AddPanel(index, *slotViewTemplate);
    } else if (slotViewTemplate) {
      panel = slotViewTemplate->Instantiate(roomSlotsParent.Get());
    }
    auto* slot = panel ? panel->GetComponentInChildren<StageProgressionSlotView>(true) : nullptr;
    if (!slot) continue;
    slot->SetUp(rooms[index], index);
    slots.emplace_back(slot);
  }
}

// Where the marker goes to stand on a slot: for a marker on a canvas, the slot's pivot on the
// screen; otherwise the slot's world position.
Engine::Vector3 StageProgressionView::MarkerTargetFor(const StageProgressionSlotView& slot) const {
  const auto* rect = slot.GetComponent<Engine::RectTransform>();
  if (rect && currRoomSlotView && currRoomSlotView->IsOnCanvas()) {
    const Engine::Vector2 pivot = rect->ScreenPivot();
    return {pivot.x, pivot.y, 0};
  }
  return slot.transform().position();
}

// A strip without a scroll list shows all its slots at once and cannot centre the current room
// under the marker, so the marker starts on the current room's slot, once the slots are laid out.
void StageProgressionView::PlaceMarkerOnCurrentRoom() {
  if (scrollSnap || !currRoomSlotView || slots.empty()) return;
  if (roomSlotsParent) Engine::LayoutGroup::ApplyLayoutsBelow(roomSlotsParent->gameObject());
  // The index is clamped to the slots that exist: with 5 slots, room index 7 puts the marker on
  // slot 4. The early return on an empty list matters here, since an upper bound of -1 would break
  // std::clamp's precondition.
  const int current = std::clamp(CurrentRoomIndex(), 0, static_cast<int>(slots.size()) - 1);
  if (slots[current]) currRoomSlotView->PlaceAt(MarkerTargetFor(*slots[current]));
}

void StageProgressionView::OnStateChanged(GameStateNames state) {
  if (state == GameStateNames::RoomVictory && stageService) wonRoomIndex = CurrentRoomIndex();
}

void StageProgressionView::OnRoomVictory() {
  // The stored index is used once and then cleared, so an old room cannot be taken for the next
  // victory. Without a stored one, the service's current index stands in.
  const int won = wonRoomIndex.value_or(CurrentRoomIndex());
  wonRoomIndex.reset();
  AnimateRoomProgression(won);
  if (currRoomSlotView) currRoomSlotView->UpdateCurrentRoomNumber(true, won).Forget();
  // The override marks the won slot as past whatever room the stage service reports by now.
  if (won >= 0 && won < static_cast<int>(slots.size()) && slots[won]) slots[won]->SetPastOrFutureStateBasedOnRoomIndex(true);
}

void StageProgressionView::AnimateRoomProgression(int wonRoomIndex) {
  const int next = wonRoomIndex + 1;
  // A strip without a scroll list cannot scroll: its marker walks from slot to slot.
  if (ShouldMoveCurrentRoomSlot() || !scrollSnap) {
    // Winning the last room leaves the marker where it is: with 5 slots, winning room 4 gives a
    // next index of 5, which has no slot.
    if (currRoomSlotView && next < static_cast<int>(slots.size()) && slots[next]) {
      currRoomSlotView->AnimateMoveToPosition(MarkerTargetFor(*slots[next])).Forget();
    }
    return;
  }
  if (scrollSnap) scrollSnap->GoToNextPanel();
  // On this path the strip scrolls and the marker stays put, so the centre index and the wired
  // event are updated only here.
  panelToShowAtCenterIndex = next;
  onScrollSnapGoToNextPanel.Invoke();
}

}  // namespace Vantorel
