#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/events/Event.hpp"
#include "presentation/audio/SoundGroupProperties.hpp"
#include "presentation/audio/SoundPlayerProperties.hpp"

namespace BrannicGames {

class IAudioService;
class SoundPlayer;
class SoundPlayerPool;

// One sound group at run time: the players it started, its settings, the mixer group its
// players send to, and the child groups switched with it. Owned by the audio service.
class SoundGroup {
 public:
  // Sets the mixer level from the settings' volume; nothing is announced yet.
  SoundGroup(std::shared_ptr<SoundGroupProperties> soundGroupProperties, std::shared_ptr<Engine::AudioMixerGroup> mixerGroup);

  // Raised after each change of the enable state or volume.
  Engine::Event<const SoundGroupProperties&> OnSoundGroupPropertyChange;

  // A copy, so that callers may stop players while they walk it; in the order they started.
  std::vector<SoundPlayer*> PlayingSounds() const { return playingSounds; }
  SoundGroupProperties& GetSoundGroupProperties() const { return *soundGroupProperties; }
  const std::shared_ptr<Engine::AudioMixerGroup>& MixerGroup() const { return mixerGroup; }
  const std::vector<SoundGroup*>& ChildGroups() const { return childGroups; }

  // Null when the group is switched off.
  SoundPlayer* PlaySound(const std::string& audioName, std::shared_ptr<Engine::AudioClip> audioClip,
                         SoundPlayerPool& soundPlayerPool, const SoundPlayerProperties& soundPlayerProperties,
                         IAudioService& audioService);
  SoundPlayer* PlaySound(const std::vector<std::string>& audioNames, std::vector<std::shared_ptr<Engine::AudioClip>> audioClips,
                         SoundPlayerPool& soundPlayerPool, const std::vector<SoundPlayerProperties>& soundPlayerProperties,
                         IAudioService& audioService);

  // Changes smaller than 0.01 are dropped; an accepted one keeps the old volume as previous.
  void UpdateSoundGroupVolume(float volume);
  // Only a change of the flag does anything, and only then are the children visited.
  void EnableSoundGroup(bool status);
  void StopAllSounds();
  void StopSound(const std::string& soundName);
  void PauseAllSounds();
  void UnPauseAllSounds();
  void AddChildren(SoundGroup& childGroup) { childGroups.push_back(&childGroup); }

 private:
  void WriteLevel();

  std::vector<SoundPlayer*> playingSounds;
  std::shared_ptr<SoundGroupProperties> soundGroupProperties;
  std::shared_ptr<Engine::AudioMixerGroup> mixerGroup;
  std::vector<SoundGroup*> childGroups;
};

}  // namespace BrannicGames
