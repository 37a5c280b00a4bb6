/*
 * Drives the background music from game-state changes. Start waits for the services, then
 * subscribes to the state service; each announced state is mapped to a music change, a stop or
 * nothing. The view holds the service weakly, and OnDestroy ends the subscription.
 */
#include "presentation/audio/PlayGameplayAudioView.hpp"

#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "platform/content/FieldReader.hpp"
#include "presentation/audio/SoundPlayerWrapper.hpp"

namespace Vantorel::View::Audio::Players {

using BrannicGames::SoundEnum;

namespace {
// Converts by name, since the two enums are separate types whose numbers need not agree.
SoundEnum AsSound(BrannicGames::BGMSoundEnum music) {
  SoundEnum sound{};
  Engine::TryParseEnum(Engine::EnumToString(music), sound);
  return sound;
}
}  // namespace

void PlayGameplayAudioView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("summonPreparationBgm", summonPreparationBgm);
  fields.Read("combatBgm", combatBgm);
}

void PlayGameplayAudioView::Start() { SubscribeWhenReady(Engine::Ref<PlayGameplayAudioView>(this)).Forget(); }

void PlayGameplayAudioView::OnDestroy() { Unsubscribe(); }

Engine::Task<void> PlayGameplayAudioView::SubscribeWhenReady(Engine::OwnerRef<PlayGameplayAudioView> self) {
  co_await ServiceLocator::GameServices::InitializationTask();
  auto service = ServiceLocator::GameServices::GetService<GameStatesService<GameStateNames>>();
  if (!service) throw std::logic_error("PlayGameplayAudioView: no game-state service is registered");
  // Unsubscribe needs this pointer to find the service again; being weak, it does not keep the
  // service alive.
  self->states = service;
  PlayGameplayAudioView* view = self.Get();
  // The handler captures a plain pointer to the view, so the subscription must be removed before
  // the view goes away.
  self->subscription = service->OnStateChanged.Add(
      [view](GameStateNames state, const std::shared_ptr<IGameState>&) { view->OnStateChanged(state); });
}

void PlayGameplayAudioView::Unsubscribe() {
  // If the service is already gone, lock gives null and only the local record is cleared. The
  // reset also makes a second call harmless.
  if (auto service = states.lock(); service && subscription) service->OnStateChanged.Remove(*subscription);
  subscription.reset();
}

void PlayGameplayAudioView::OnStateChanged(GameStateNames state) {
  switch (state) {
    case GameStateNames::RoomSetup:
      // With the default fields, going from RoomSetup to Combat replaces bgm_gameplay_cards with
      // bgm_gameplay_battle, with a cross-fade time of 3.
      SoundPlayerWrapper::PlayBGM(AsSound(summonPreparationBgm), ShouldCrossFade, CrossFadeTime);
      break;
    case GameStateNames::Combat:
      SoundPlayerWrapper::PlayBGM(AsSound(combatBgm), ShouldCrossFade, CrossFadeTime);
      break;
    case GameStateNames::RoomDefeat:
    case GameStateNames::StageDefeat:
    case GameStateNames::StageVictory:
      SoundPlayerWrapper::StopBGM();
      break;
    default:
      break;
  }
}

}  // namespace Vantorel::View::Audio::Players
