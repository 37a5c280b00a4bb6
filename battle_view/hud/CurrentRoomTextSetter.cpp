/*
 * Writes the current room's number into a text template. Start launches a routine that waits for
 * the game services and then shows the number; if updateWhenRoomChanged is set, it also listens
 * for state changes until OnDestroy.
 */
#include "battle_view/hud/CurrentRoomTextSetter.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

void CurrentRoomTextSetter::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("textComponent", textComponent);
  fields.Read("textTemplateToFill", textTemplateToFill);
  fields.Read("updateWhenRoomChanged", updateWhenRoomChanged);
}

int CurrentRoomTextSetter::CurrentRoomNumber() const {
  auto stageService = ServiceLocator::GameServices::GetService<IStageService>();
  // Falls back to room 1 when no stage service is registered.
  return stageService ? stageService->CurrentRoomIndex().OneBasedValue() : 1;
}

void CurrentRoomTextSetter::UpdateText(int roomValue) {
  if (textComponent) textComponent->SetText(Engine::Format(textTemplateToFill, roomValue));
}

void CurrentRoomTextSetter::Start() {
  ShowWhenReady(Engine::Ref<CurrentRoomTextSetter>(this)).Forget();
  if (!updateWhenRoomChanged) return;
  // RoomVictory is entered before the stage service moves on to the next room.
  states.Listen(this, [this](GameStateNames state, const std::shared_ptr<IGameState>&) {
          // Winning room 3 shows 4 here, while the service still reports 3.
          if (state == GameStateNames::RoomVictory) UpdateText(CurrentRoomNumber() + 1);
        }).Forget();
}

Engine::Task<void> CurrentRoomTextSetter::ShowWhenReady(Engine::OwnerRef<CurrentRoomTextSetter> self) {
  // Start can run before the services are ready; reading the number then could show the fallback
  // instead of the real room.
  co_await ServiceLocator::GameServices::InitializationTask();
  self->UpdateText(self->CurrentRoomNumber());
}

// The handler captures this, so listening has to end with the component.
void CurrentRoomTextSetter::OnDestroy() { states.Stop(); }

}  // namespace Vantorel
