/*
 * Shows one room of the progression strip: its number, its encounter icon, and whether it is past
 * or still to come. SetUp stores the index and then refreshes the parts; the past state can be
 * refreshed again later on its own.
 */
#include "battle_view/hud/StageProgressionSlotView.hpp"

#include <string>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void StageProgressionSlotView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("roomNumberText", roomNumberText);
  fields.Read("encounterTypeImage", encounterTypeImage);
  fields.Read("encounterBackgroundImage", encounterBackgroundImage);
  fields.Read("encounterCompleteCheckObject", encounterCompleteCheckObject);
  fields.Read("pastEncounterSprite", pastEncounterSprite);
  fields.Read("futureEncounterSprite", futureEncounterSprite);
}

void StageProgressionSlotView::SetUp(const RoomArgs&, int index) {
  // Stored first, because the past check below compares this index with the current room.
  roomIndex = index;
  if (roomNumberText) roomNumberText->SetText(std::to_string(index + 1));
  SetEncounterTypeIcon();
  SetPastOrFutureStateBasedOnRoomIndex();
}

void StageProgressionSlotView::SetPastOrFutureStateBasedOnRoomIndex(bool overrideAsPastEncounter) {
  bool past = overrideAsPastEncounter;
  // The override skips the stage service, so a slot can be marked as past before the service has
  // moved on.
  if (!past) {
    auto stageService = ServiceLocator::GameServices::GetService<IStageService>();
    // The current room itself is not past: at current index 3, slots 0 to 2 are. Without a service
    // the slot shows as future.
    past = stageService && roomIndex < stageService->CurrentRoomIndex();
  }
  shownAsPast_ = past;
  if (encounterBackgroundImage) encounterBackgroundImage->SetSprite(past ? pastEncounterSprite : futureEncounterSprite);
  if (encounterCompleteCheckObject) encounterCompleteCheckObject->SetActive(past);
}

}  // namespace Vantorel
