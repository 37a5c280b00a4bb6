/*
 * Gives the program one object for playing, fading and muting grouped sounds and for switching
 * mixer snapshots. Instances come only from Create, since the constructor is private and the
 * groups, pool and mixer are set up there. The public asynchronous methods are thin: they pass a
 * shared pointer to the service into private static coroutines, and both PlayAudio forms share one
 * of these.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_core/logger/ILogger.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "platform/core/Ref.hpp"
#include "presentation/audio/AudioServicePersistenceManager.hpp"
#include "presentation/audio/IAudioService.hpp"
#include "presentation/audio/SoundLibrary.hpp"
#include "presentation/audio/SoundPlayerPool.hpp"

namespace BrannicGames {

// The audio service over a sound library: one group per library entry, restored from (or first
// saved to) its AudioDAO row, every change saved again and announced; a pool of players on the
// object "AudioSourceObject", which survives scene changes; mixer snapshots with a short history.
class AudioService final : public IAudioService {
 public:
  // Fails with std::out_of_range when a child id of the library names no group.
  static Engine::Task<std::shared_ptr<AudioService>> Create(Database::IDatabaseProvider& databaseProvider,
                                                            std::shared_ptr<ILogger> logger,
                                                            std::shared_ptr<Configs::SoundLibrary> soundLibrary,
                                                            std::string startSnapshotName, int initialPoolSize,
                                                            int snapShotHistorySize);
  ~AudioService() override;

  const std::map<std::string, std::shared_ptr<SoundGroup>>& SoundGroups() const override { return soundGroups; }
  // The pool exists once Create has finished, which is what makes the dereference valid.
  SoundPlayerPool& GetSoundPlayerPool() { return *soundPlayerPool; }
  // Oldest first, with the latest name last.
  const std::vector<std::string>& SnapshotHistory() const { return snapshotHistory; }

  // Unless the sound is additive, a player already playing that name in the group is returned
  // instead of a new one. The result can be nullptr.
  Engine::Task<SoundPlayer*> PlayAudio(std::string audioName, SoundPlayerProperties soundPlayerProperties,
                                       std::string soundGroupID) override;
  // The two lists must be of equal length, or the call fails with std::invalid_argument; two empty
  // lists give nullptr.
  Engine::Task<SoundPlayer*> PlayAudio(std::vector<std::string> audioNames,
                                       std::vector<SoundPlayerProperties> soundPlayerProperties,
                                       std::string soundGroupID) override;
  Engine::Task<SoundPlayer*> AudioFadeIn(std::string audioName, SoundPlayerProperties soundPlayerProperties,
                                         std::string soundGroupID, float time) override;
  Engine::Task<SoundPlayer*> AudioFadeOut(std::string audioName, SoundPlayerProperties soundPlayerProperties,
                                          std::string soundGroupID, float time, bool stopFadingOutSound) override;
  // The result is nullptr when the group is disabled, and then its playing sounds are left alone.
  Engine::Task<SoundPlayer*> AudioTransition(std::string soundGroupID, std::vector<std::string> audioNames,
                                             std::vector<SoundPlayerProperties> toSoundPlayerProperties, float fadeOutTime,
                                             float fadeInTime, bool crossFade, bool stopFadingOutSound) override;
  // `state` true mutes and false restores the previous volume. Throws std::out_of_range for an
  // unknown group.
  void MuteGroup(const std::string& soundGroupID, bool state) override;
  void UpdateSoundGroupVolume(const std::string& soundGroupID, float volume) override;
  void EnableSoundGroup(const std::string& soundGroupID, bool status) override;
  void PauseAllSounds(const std::string& soundGroupID) override;
  void UnPauseAllSounds(const std::string& soundGroupID) override;
  void ReleaseClipFromMemory(const std::shared_ptr<Engine::AudioClip>& audioClip) override;
  void StopAllSounds(const std::string& soundGroupID) override;
  // An unknown group is ignored here, where the other calls that take a group id throw.
  void StopSound(const std::string& soundGroupName, const std::string& soundName) override;
  // Returns a reference, not a copy, and throws std::out_of_range for an unknown group.
  SoundGroupProperties& GetSoundGroupProperties(const std::string& soundGroupID) override;
  // Fails with std::invalid_argument, before the history changes, for a name the mixer lacks.
  void TransitionAudioSnapshot(const std::string& snapShotName, float transitionTime) override;
  // Logs a warning and changes nothing when the history holds fewer than two names.
  void TransitionBackSnapshot(float transitionTime) override;

  // True when every entry is additive, and also for an empty list, as std::all_of is for no
  // elements.
  static bool isSoundPlayerAdditively(const std::vector<SoundPlayerProperties>& soundPlayerProperties);
  SoundPlayer* FindAdditivelySoundPlayer(const std::vector<std::string>& audioNames, const std::string& soundGroupID);

 private:
  AudioService(std::shared_ptr<ILogger> logger);
  // Throws std::out_of_range for an unknown id, so callers need no null check.
  SoundGroup& Group(const std::string& soundGroupID);
  // Static with `self` as a parameter, so the coroutine's own frame keeps the service alive while
  // it waits; the three below do the same.
  static Engine::Task<SoundPlayer*> PlayAll(std::shared_ptr<AudioService> self, std::vector<std::string> audioNames,
                                            std::vector<SoundPlayerProperties> properties, std::string soundGroupID,
                                            bool searchReuse);
  static Engine::Task<SoundPlayer*> FadeInAfterPlay(std::shared_ptr<AudioService> self, std::string audioName,
                                                    SoundPlayerProperties properties, std::string soundGroupID, float time);
  static Engine::Task<SoundPlayer*> FadeOutAfterPlay(std::shared_ptr<AudioService> self, std::string audioName,
                                                     SoundPlayerProperties properties, std::string soundGroupID,
                                                     float time, bool stop);
  static Engine::Task<SoundPlayer*> Transition(std::shared_ptr<AudioService> self, std::string soundGroupID,
                                               std::vector<std::string> audioNames,
                                               std::vector<SoundPlayerProperties> properties, float fadeOutTime,
                                               float fadeInTime, bool crossFade, bool stopFadingOutSound);

  std::weak_ptr<AudioService> self_;
  // Reads as null once the object is destroyed, which the destructor relies on to skip players
  // that are already gone.
  Engine::Ref<Engine::GameObject> audioSourceObject;
  std::shared_ptr<Persistence::AudioServicePersistenceManager> persistenceManager;
  // Filled only in Create, so a reference to one of its groups stays valid across awaits for as
  // long as the service lives.
  std::map<std::string, std::shared_ptr<SoundGroup>> soundGroups;
  std::unique_ptr<SoundPlayerPool> soundPlayerPool;
  // Can be null, so it is checked before a snapshot is looked up.
  std::shared_ptr<Engine::AudioMixer> audioMixer;
  std::vector<std::string> snapshotHistory;
  // The most names the history keeps after a transition; set in Create from its last parameter.
  int snapshotHistorySize = 0;
  std::shared_ptr<ILogger> logger;
};

}  // namespace BrannicGames
