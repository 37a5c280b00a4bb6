#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"
#include "presentation/audio/SoundPlayerProperties.hpp"

namespace BrannicGames {

class IAudioService;
class SoundGroup;

// A player of the audio service's pool: one audio source on an object of its own that plays
// the clips of one request one after another. Idle players sit in the pool with their source
// disabled and no clip.
class SoundPlayer final : public Engine::Behaviour {
 public:
  // Raised when the player stops; the handlers are dropped afterwards.
  Engine::Event<SoundPlayer*> OnSoundPlayerStop;

  Engine::AudioSource* AudioSource() const { return audioSource; }
  const std::vector<SoundPlayerProperties>& GetSoundPlayerProperties() const { return soundPlayerProperties; }
  SoundGroup* GetSoundGroup() const { return soundGroup; }
  bool IsPlaying() const { return audioSource && audioSource->isPlaying(); }
  bool IsPaused() const { return isPaused; }
  const std::vector<std::string>& AudioNames() const { return audioNames; }
  int Index() const { return index; }

  // Adds the audio source, disabled.
  void Setup();
  void Play(const std::string& audioName, std::shared_ptr<Engine::AudioClip> audioClip,
            const SoundPlayerProperties& properties, SoundGroup& group,
            std::shared_ptr<Engine::AudioMixerGroup> audioMixerGroup, IAudioService& audioService);
  void Play(std::vector<std::string> audioNames, std::vector<std::shared_ptr<Engine::AudioClip>> audioClips,
            std::vector<SoundPlayerProperties> properties, SoundGroup& group,
            std::shared_ptr<Engine::AudioMixerGroup> audioMixerGroup, IAudioService& audioService);
  void PlayNext();
  void Pause();
  void UnPause();
  void Stop();
  // Fade the source's own volume from 0 to the group's volume, or from the group's volume to 0
  // (then stop when asked), over `time` seconds of real time; complete once the fade ended,
  // checked every 100 ms. A time of 0 or less sets the end volume at once.
  Engine::Task<void> FadeIn(float time);
  Engine::Task<void> FadeOut(float time, bool stop);

 private:
  static Engine::Task<void> WatchClip(Engine::OwnerRef<SoundPlayer> self, Engine::CancellationToken token);
  static Engine::Task<void> Fade(Engine::OwnerRef<SoundPlayer> self, float from, float to, float time, bool stopWhenOver,
                                 Engine::CancellationToken token);
  static Engine::Task<void> FadeAndWait(Engine::Ref<SoundPlayer> self, float from, float to, float time, bool stopWhenOver);
  void StartClip();
  void EndFade();
  void Reset();
  float GroupVolume() const;

  Engine::AudioSource* audioSource = nullptr;
  std::vector<std::shared_ptr<Engine::AudioClip>> audioClips;
  std::vector<SoundPlayerProperties> soundPlayerProperties;
  Engine::RoutineHandle fadeRoutine;
  Engine::RoutineHandle playingRoutine;
  SoundGroup* soundGroup = nullptr;
  std::vector<std::string> audioNames;
  bool isPaused = false;
  int index = 0;
  IAudioService* audioService = nullptr;
  // Counts the fades started, so a waiter knows whether its own fade has ended.
  int fadeSerial = 0;
  int fadeEndedSerial = 0;
};

}  // namespace BrannicGames
