#pragma once

#include <optional>
#include <string>
#include <vector>

#include "presentation/audio/SoundEnums.hpp"

namespace Vantorel::View::Audio {

using BrannicGames::SoundEnum;
using BrannicGames::SoundGroupsEnum;

// The game's sound operations over the audio service, which is fetched from the service locator
// on every call. Play requests are not awaited: their failures go to the engine's log only. The
// player's switches and slider volumes are kept in the persistent data (also fetched each call)
// under "State-BGM", "State-SFX", "Volume-BGM" and "Volume-SFX".
class SoundPlayerWrapper {
 public:
  static constexpr float MUSIC_TRANSITION_TIME = 0.1f;
  static constexpr const char* BGMSoundGroup = "BGM";
  static constexpr const char* SfxSoundGroup = "SFX";
  static constexpr const char* SoundGroupStatePrefix = "State";
  static constexpr const char* SoundGroupVolumePrefix = "Volume";

  // The music last asked for; not stored.
  static inline SoundEnum currentBGM = SoundEnum::bgm_lobby;

  static void PlaySFX(SoundEnum sfx, bool additively = true, bool loop = false);
  static void PlaySFXSequence(const std::vector<SoundEnum>& sequence);
  static void PlaySFXSequenceWithLoop(const std::vector<SoundEnum>& sequence);
  static void PlayBGM(SoundEnum bgm, bool crossFadeTransition = true, std::optional<float> newTransitionTime = std::nullopt);
  static void PlayCurrentBGM();
  static void PlayCompositeMusic(const std::vector<SoundEnum>& musicSequence);
  static void StopSound(SoundGroupsEnum group, SoundEnum sound);
  static void StopSFX();
  static void StopBGM();
  static void MuteGroup(const std::string& soundGroup);
  static void UnmuteGroup(const std::string& soundGroup);
  static void EnableSoundGroup(const std::string& soundGroup, bool isActive);
  // Sends 0 for exactly 0, else 0.65 + 0.35 × clamp(volume, 0, 1); stores the volume as given
  // for "BGM" and "SFX". Returns what was sent.
  static float UpdateSoundGroupVolume(const std::string& soundGroup, float volume);
  static float MapVolume(float volume);

  static bool BGMSoundState();
  static bool SfxSoundState();
  static float BGMSoundVolume();
  static float SfxSoundVolume();

 private:
  static void PlaySequence(const std::vector<SoundEnum>& sequence, bool loopLast, const std::string& group);
};

}  // namespace Vantorel::View::Audio
