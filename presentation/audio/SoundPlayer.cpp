#include "presentation/audio/SoundPlayer.hpp"

#include <cmath>

#include "app_core/async_tools/ConditionalAwaiter.hpp"
#include "platform/async/Async.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/loop/Time.hpp"
#include "platform/random/Random.hpp"
#include "presentation/audio/IAudioService.hpp"
#include "presentation/audio/SoundGroup.hpp"

namespace BrannicGames {

void SoundPlayer::Setup() {
  audioSource = gameObject().AddComponent<Engine::AudioSource>();
  audioSource->SetEnabled(false);
}

void SoundPlayer::Play(const std::string& audioName, std::shared_ptr<Engine::AudioClip> audioClip,
                       const SoundPlayerProperties& properties, SoundGroup& group,
                       std::shared_ptr<Engine::AudioMixerGroup> audioMixerGroup, IAudioService& service) {
  Play(std::vector<std::string>{audioName}, {std::move(audioClip)}, std::vector<SoundPlayerProperties>{properties}, group,
       std::move(audioMixerGroup), service);
}

void SoundPlayer::Play(std::vector<std::string> names, std::vector<std::shared_ptr<Engine::AudioClip>> clips,
                       std::vector<SoundPlayerProperties> properties, SoundGroup& group,
                       std::shared_ptr<Engine::AudioMixerGroup> audioMixerGroup, IAudioService& service) {
  soundPlayerProperties = std::move(properties);
  soundGroup = &group;
  audioNames = std::move(names);
  audioClips = std::move(clips);
  audioService = &service;
  index = 0;
  audioSource->SetOutputAudioMixerGroup(std::move(audioMixerGroup));
  audioSource->SetVolume(1.0f);
  audioSource->SetEnabled(true);
  StartClip();
}

void SoundPlayer::StartClip() {
  const size_t at = static_cast<size_t>(index);
  audioSource->SetClip(at < audioClips.size() ? audioClips[at] : nullptr);
  const SoundPlayerProperties properties = at < soundPlayerProperties.size() ? soundPlayerProperties[at] : SoundPlayerProperties{};
  audioSource->SetLoop(properties.Loop);
  audioSource->SetPitch(Engine::Random::Range(properties.PitchRange.x, properties.PitchRange.y));
  audioSource->Play();
  playingRoutine = StartRoutine([this](Engine::CancellationToken token) { return WatchClip(Engine::Ref<SoundPlayer>(this), token); });
}

Engine::Task<void> SoundPlayer::WatchClip(Engine::OwnerRef<SoundPlayer> self, Engine::CancellationToken token) {
  // The waits are made apart from their co_await: GCC 12 destroys some temporaries of an await
  // expression twice, and these hold handles.
  auto starting = Engine::Async::WaitWhile([self] { return self && self->audioSource->time() == 0.0f; }, token);
  co_await starting;
  auto playing = Engine::Async::WaitWhile([self] { return self && (self->audioSource->isPlaying() || self->isPaused); }, token);
  co_await playing;
  if (token.IsCancellationRequested()) co_return;
  // This routine ends here: what follows must not stop it from inside.
  self->playingRoutine = {};
  if (self->index < static_cast<int>(self->audioClips.size()) - 1) {
    self->PlayNext();
  } else {
    self->Stop();
  }
}

void SoundPlayer::PlayNext() {
  StopRoutine(playingRoutine);
  audioSource->Stop();
  ++index;
  StartClip();
}

void SoundPlayer::Pause() {
  isPaused = true;
  audioSource->Pause();
}

void SoundPlayer::UnPause() {
  isPaused = false;
  audioSource->UnPause();
}

void SoundPlayer::Stop() {
  audioSource->Stop();
  OnSoundPlayerStop.Invoke(this);
  Reset();
}

void SoundPlayer::Reset() {
  StopRoutine(playingRoutine);
  StopRoutine(fadeRoutine);
  playingRoutine = {};
  fadeRoutine = {};
  // A fade that is cut off still ends for whoever waits on it.
  fadeEndedSerial = fadeSerial;
  if (!audioNames.empty() && audioService) {
    for (const auto& clip : audioClips) audioService->ReleaseClipFromMemory(clip);
  }
  index = 0;
  audioSource->SetClip(nullptr);
  audioSource->SetOutputAudioMixerGroup(nullptr);
  audioSource->SetEnabled(false);
  OnSoundPlayerStop.Clear();
  soundPlayerProperties.clear();
  soundGroup = nullptr;
  audioNames.clear();
  audioClips.clear();
  isPaused = false;
}

float SoundPlayer::GroupVolume() const { return soundGroup ? soundGroup->GetSoundGroupProperties().Volume() : 0.0f; }

Engine::Task<void> SoundPlayer::FadeIn(float time) { return FadeAndWait(Engine::Ref<SoundPlayer>(this), 0.0f, GroupVolume(), time, false); }

Engine::Task<void> SoundPlayer::FadeOut(float time, bool stop) {
  return FadeAndWait(Engine::Ref<SoundPlayer>(this), GroupVolume(), 0.0f, time, stop);
}

Engine::Task<void> SoundPlayer::FadeAndWait(Engine::Ref<SoundPlayer> self, float from, float to, float time, bool stopWhenOver) {
  // A running fade is ended without its completion.
  self->StopRoutine(self->fadeRoutine);
  const int serial = ++self->fadeSerial;
  self->fadeRoutine = self->StartRoutine([self, from, to, time, stopWhenOver](Engine::CancellationToken token) {
    return Fade(self, from, to, time, stopWhenOver, token);
  });
  // Polled until the fade ends, or the frame loop quits (then nobody waits for the fade).
  Engine::CancellationToken quitting = Engine::FrameLoop::Current() ? Engine::FrameLoop::Current()->QuitToken()
                                                                    : Engine::CancellationToken();
  AsyncTools::ConditionalAwaiter ended([self, serial] { return !self || self->fadeEndedSerial >= serial; }, quitting);
  co_await ended;
}

Engine::Task<void> SoundPlayer::Fade(Engine::OwnerRef<SoundPlayer> self, float from, float to, float time, bool stopWhenOver,
                                     Engine::CancellationToken token) {
  const int serial = self->fadeSerial;
  float distance = to - from;
  // The step is fixed from the real length of the starting frame, so the fade takes as many
  // frames as it would at that frame rate. Without a time, or without a frame to pace by, there
  // is no step to take: the end volume is set at once rather than stepping by an infinite pace.
  const float frame = Engine::Time::unscaledDeltaTime();
  const float pacing = time > 0.0f && frame > 0.0f ? distance / (time / frame) : 0.0f;
  const float absolutePacing = std::fabs(pacing);
  distance = std::fabs(distance);
  float current = from;
  if (!(absolutePacing > 0.0f) || !std::isfinite(pacing)) {
    self->audioSource->SetVolume(to);
  } else {
    self->audioSource->SetVolume(from);
    while (distance > 0.0f) {
      current += pacing;
      distance -= absolutePacing;
      self->audioSource->SetVolume(current);
      auto nextFrame = Engine::Async::NextFrame(token);
      co_await nextFrame;
    }
  }
  self->fadeRoutine = {};
  self->fadeEndedSerial = serial;
  if (stopWhenOver) self->Stop();
}

}  // namespace BrannicGames
