/*
 * Declares the abstract interface through which callers start, fade, pause and stop sounds without
 * seeing the groups' players being managed. Starting calls return tasks, since their result may
 * come later, while the control calls act on a group by its id and return nothing. Settings
 * changes are announced through one event that carries the changed group's properties.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/events/Event.hpp"
#include "presentation/audio/SoundGroup.hpp"
#include "presentation/audio/SoundGroupProperties.hpp"
#include "presentation/audio/SoundPlayerProperties.hpp"

namespace BrannicGames {

// A forward declaration is enough, as the interface handles players by pointer only.
class SoundPlayer;

// Plays named sounds in named sound groups through a pool of players. Every operation that
// names a group fails with std::out_of_range when no group has that id, except StopSound
// (which stops nothing) and MuteGroup (which has its own message). Play requests complete with
// the player, or null when nothing was started. Main thread only.
class IAudioService {
 public:
  // Lets an implementation be destroyed through a pointer to this interface.
  virtual ~IAudioService() = default;

  // Gives a reference to the map, not a copy. The map cannot be changed through it, but the groups
  // it points to can.
  virtual const std::map<std::string, std::shared_ptr<SoundGroup>>& SoundGroups() const = 0;
  // The properties arrive by reference, so a listener that wants to keep the values must copy
  // them.
  Engine::Event<const SoundGroupProperties&> OnSoundGroupPropertyChange;

  // Strings and properties are taken by value, so an implementation written as a coroutine still
  // owns them after it suspends.
  virtual Engine::Task<SoundPlayer*> PlayAudio(std::string audioName, SoundPlayerProperties soundPlayerProperties,
                                               std::string soundGroupID) = 0;
  virtual Engine::Task<SoundPlayer*> PlayAudio(std::vector<std::string> audioNames,
                                               std::vector<SoundPlayerProperties> soundPlayerProperties,
                                               std::string soundGroupID) = 0;
  virtual Engine::Task<SoundPlayer*> AudioFadeIn(std::string audioName, SoundPlayerProperties soundPlayerProperties,
                                                 std::string soundGroupID, float time) = 0;
  virtual Engine::Task<SoundPlayer*> AudioFadeOut(std::string audioName, SoundPlayerProperties soundPlayerProperties,
                                                  std::string soundGroupID, float time, bool stopFadingOutSound) = 0;
  // The group id comes first here, unlike in the calls above, and the two times and two flags
  // stand side by side, so a swapped pair would still compile.
  virtual Engine::Task<SoundPlayer*> AudioTransition(std::string soundGroupID, std::vector<std::string> audioNames,
                                                     std::vector<SoundPlayerProperties> toSoundPlayerProperties,
                                                     float fadeOutTime, float fadeInTime, bool crossFade,
                                                     bool stopFadingOutSound) = 0;
  virtual void MuteGroup(const std::string& soundGroupID, bool state) = 0;
  virtual void UpdateSoundGroupVolume(const std::string& soundGroupID, float volume) = 0;
  virtual void EnableSoundGroup(const std::string& soundGroupID, bool status) = 0;
  virtual void PauseAllSounds(const std::string& soundGroupID) = 0;
  virtual void UnPauseAllSounds(const std::string& soundGroupID) = 0;
  virtual void ReleaseClipFromMemory(const std::shared_ptr<Engine::AudioClip>& audioClip) = 0;
  virtual void StopAllSounds(const std::string& soundGroupID) = 0;
  virtual void StopSound(const std::string& soundGroupName, const std::string& soundName) = 0;
  // The reference is mutable, but it is SoundGroup's UpdateSoundGroupVolume and EnableSoundGroup
  // that raise the group's change event, and the former also writes the mixer level.
  virtual SoundGroupProperties& GetSoundGroupProperties(const std::string& soundGroupID) = 0;
  virtual void TransitionAudioSnapshot(const std::string& snapShotName, float transitionTime) = 0;
  virtual void TransitionBackSnapshot(float transitionTime) = 0;
};

}  // namespace BrannicGames
