/*
 * Shows the player level and the progress within it. Awake starts a routine that waits for the
 * services, stores the level service, subscribes to its two events and draws once; after that a
 * level-up redraws the label and an experience change redraws the bar. Unsubscribe undoes this on
 * destruction.
 */
#include "economy/player_level/PlayerLevelView.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"

namespace Mvp::PlayerLevel {

using ServiceLocator::GameServices;

PlayerLevelView::PlayerLevelView() = default;

PlayerLevelView::~PlayerLevelView() { Unsubscribe(); }

void PlayerLevelView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("levelText", levelText);
  fields.Read("levelTextFormat", levelTextFormat);
  fields.Read("experienceFillImage", experienceFillImage);
  fields.Read("experienceFillStartOffset", experienceFillStartOffset);
  fields.Read("experienceFillEndOffset", experienceFillEndOffset);
}

void PlayerLevelView::Awake() { SubscribeWhenServicesAreReady(Engine::Ref<PlayerLevelView>(this)).Forget(); }

void PlayerLevelView::OnDestroy() { Unsubscribe(); }

Engine::Task<void> PlayerLevelView::SubscribeWhenServicesAreReady(Engine::OwnerRef<PlayerLevelView> self) {
  co_await GameServices::InitializationTask();
  auto service = GameServices::GetService<IPlayerLevelService>();
  if (!service) throw std::logic_error("PlayerLevelView: no player level service is registered");
  PlayerLevelView* view = self.Get();
  view->playerLevelService = service;
  // The handlers hold a plain pointer that does not keep the view alive, so they depend on
  // Unsubscribe.
  view->levelUpSubscription = service->OnLevelUp().Add([view] { view->RefreshLevel(); });
  view->experienceSubscription = service->OnCurrentExperienceUpdated().Add([view] { view->RefreshBar(); });
  // The events tell only of later changes, so the current state is drawn here.
  view->RefreshLevel();
  view->RefreshBar();
}

void PlayerLevelView::RefreshLevel() {
  if (Engine::Text* label = levelText.Get())
    label->SetText(Engine::Format(levelTextFormat, playerLevelService->CurrentLevel().ToString()));
}

void PlayerLevelView::RefreshBar() {
  Engine::Image* image = experienceFillImage.Get();
  if (!image) return;
  // Both sides become float because integer division would give 0 below the target. With both
  // offsets at 0.05, 25 of 100 fills 0.05 + 0.25 * 0.9 = 0.275.
  const float progress = static_cast<float>(playerLevelService->CurrentLevelExperience()) /
                         static_cast<float>(playerLevelService->GetExpToReachNextLevel());
  image->SetFillAmount(experienceFillStartOffset +
                       progress * (1.0f - experienceFillStartOffset - experienceFillEndOffset));
}

void PlayerLevelView::Unsubscribe() {
  // The service pointer doubles as the subscribed mark: OnDestroy clears it, and the destructor's
  // later call then returns here.
  if (!playerLevelService) return;
  playerLevelService->OnLevelUp().Remove(levelUpSubscription);
  playerLevelService->OnCurrentExperienceUpdated().Remove(experienceSubscription);
  playerLevelService.reset();
}

}  // namespace Mvp::PlayerLevel
