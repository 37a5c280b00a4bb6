/*
 * Writes the progression marker's room counter, taking the room from the caller and the total from
 * the stage service.
 */
#include "battle_view/hud/RelativeCurrentRoomTextView.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

void RelativeCurrentRoomTextView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("roomNumberText", roomNumberText);
}

void RelativeCurrentRoomTextView::UpdateCurrentRoomNumber(bool setAsNextRoom, int roomIndex) {
  auto stageService = ServiceLocator::GameServices::GetService<IStageService>();
  if (!roomNumberText || !stageService) return;
  // Index 2 shows 3, or 4 when setAsNextRoom is true; with ten rooms the latter reads "4/10".
  const int shown = roomIndex + 1 + (setAsNextRoom ? 1 : 0);
  roomNumberText->SetText(Engine::Format(CounterFormat, shown, stageService->LastRoomIndex().OneBasedValue()));
}

}  // namespace Vantorel
