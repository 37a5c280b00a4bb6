/*
 * Turns a component's fields into a call for music or for an effect. The lifecycle hooks compare
 * playMode with their own moment and call Play, which waits for the services before PlayNow reads
 * the fields. A delayed play ends in the same Play, so it too passes that wait. Looping effects
 * are remembered in loopedSFXs for OnDestroy to stop.
 */
#include "presentation/audio/PlayAudioView.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "app_core/utilities/TimeUtils.hpp"
#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "presentation/audio/IAudioService.hpp"
#include "presentation/audio/SoundPlayerWrapper.hpp"

namespace Vantorel::View::Audio::Players {

using BrannicGames::SoundEnum;

void PlayAudioView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("soundGroup", soundGroup);
  fields.Read("bgmName", bgmName);
  fields.Read("shouldCrossFade", shouldCrossFade);
  fields.Read("sfxName", sfxName);
  fields.Read("additively", additively);
  fields.Read("loop", loop);
  fields.Read("playMode", playMode);
}

void PlayAudioView::Awake() {
  if (playMode == PlayAudioMode::OnAwake) Play();
}

void PlayAudioView::Start() {
  if (playMode == PlayAudioMode::OnStart) Play();
}

void PlayAudioView::OnEnable() {
  if (playMode == PlayAudioMode::OnEnabled) Play();
}

void PlayAudioView::OnDestroy() {
  // At shut-down the service may be gone before the screen's objects.
  if (loopedSFXs.empty() || !ServiceLocator::GameServices::GetService<BrannicGames::IAudioService>()) return;
  for (SoundEnum sound : loopedSFXs) SoundPlayerWrapper::StopSound(BrannicGames::SoundGroupsEnum::SFX, sound);
}

void PlayAudioView::Play() { PlayWhenReady(Engine::Ref<PlayAudioView>(this)).Forget(); }

void PlayAudioView::DelayedPlay(float initialDelayInSeconds) {
  if (initialDelayInSeconds > 0.0f) {
    // A tiny positive delay still takes this path: 0.0004 seconds truncates to 0 milliseconds.
    PlayLater(Engine::Ref<PlayAudioView>(this), Vantorel::TimeUtils::ToMilliseconds(initialDelayInSeconds)).Forget();
  } else {
    Play();
  }
}

Engine::Task<void> PlayAudioView::PlayLater(Engine::OwnerRef<PlayAudioView> self, int milliseconds) {
  auto waiting = Engine::Async::Delay(milliseconds, Engine::TimeDomain::Scaled);
  co_await waiting;
  self->Play();
}

Engine::Task<void> PlayAudioView::PlayWhenReady(Engine::OwnerRef<PlayAudioView> self) {
  // Awake may call Play before the services are ready. Fields changed during this wait still
  // count, as they are read afterwards.
  co_await ServiceLocator::GameServices::InitializationTask();
  self->PlayNow();
}

void PlayAudioView::PlayNow() {
  SoundEnum sound{};
  if (soundGroup == BrannicGames::SoundGroupsEnum::BGM) {
    // The music and effect enums are separate from SoundEnum, so the value is carried over by
    // name; a name unknown to SoundEnum plays nothing.
    if (!Engine::TryParseEnum(Engine::EnumToString(bgmName), sound)) return;
    SoundPlayerWrapper::PlayBGM(sound, shouldCrossFade, std::nullopt);
  } else {
    if (!Engine::TryParseEnum(Engine::EnumToString(sfxName), sound)) return;
    SoundPlayerWrapper::PlaySFX(sound, additively, loop);
    // Only effects are recorded, and loop has no bearing on music. Two looping plays of one sound
    // leave two entries.
    if (loop) loopedSFXs.push_back(sound);
  }
}

}  // namespace Vantorel::View::Audio::Players
