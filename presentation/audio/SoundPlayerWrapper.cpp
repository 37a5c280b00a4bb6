/*
 * Gives the game one static entry point for playing, stopping, muting and setting the volume of
 * music and effects. Calls are translated from enums to names and passed to the registered audio
 * service, while the on/off state and volume of the music and effects groups are also saved in the
 * persistent data. The last track given to PlayBGM is remembered so that it can be started again.
 */
#include "presentation/audio/SoundPlayerWrapper.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "persistence/database/IPersistentData.hpp"
#include "presentation/audio/IAudioService.hpp"

namespace Vantorel::View::Audio {
namespace {

using BrannicGames::SoundPlayerProperties;
using ServiceLocator::GameServices;

// Looked up anew on each call, so a service has to be registered before the first use. The
// returned pointer keeps it alive for the calling statement.
std::shared_ptr<BrannicGames::IAudioService> Service() {
  auto service = GameServices::GetService<BrannicGames::IAudioService>();
  if (!service) throw std::logic_error("SoundPlayerWrapper: no audio service is registered");
  return service;
}

std::shared_ptr<BrannicGames::IPersistentData> Data() {
  auto data = GameServices::GetService<BrannicGames::IPersistentData>();
  if (!data) throw std::logic_error("SoundPlayerWrapper: no persistent data is registered");
  return data;
}

std::string Key(const char* prefix, const char* group) { return std::string(prefix) + "-" + group; }

// Loops at normal pitch and is not additive, so a request for music that already plays can reuse
// its player.
SoundPlayerProperties Music() { return SoundPlayerProperties{true, {1.0f, 1.0f}, false}; }

}  // namespace

void SoundPlayerWrapper::PlaySFX(SoundEnum sfx, bool additively, bool loop) {
  Service()->PlayAudio(Engine::EnumToString(sfx), SoundPlayerProperties{loop, {1.0f, 1.0f}, additively}, SfxSoundGroup).Forget();
}

void SoundPlayerWrapper::PlaySFXSequence(const std::vector<SoundEnum>& sequence) { PlaySequence(sequence, false, SfxSoundGroup); }

void SoundPlayerWrapper::PlaySFXSequenceWithLoop(const std::vector<SoundEnum>& sequence) {
  PlaySequence(sequence, true, SfxSoundGroup);
}

void SoundPlayerWrapper::PlaySequence(const std::vector<SoundEnum>& sequence, bool loopLast, const std::string& group) {
  // Needed before back() below, which is undefined on an empty vector.
  if (sequence.empty()) return;
  std::vector<std::string> names;
  std::vector<SoundPlayerProperties> properties;
  for (SoundEnum sound : sequence) {
    names.push_back(Engine::EnumToString(sound));
    properties.push_back(SoundPlayerProperties{false, {1.0f, 1.0f}, false});
  }
  // Only the last sound may loop, since SoundPlayer moves on when a clip stops playing: three
  // sounds with loopLast get false, false, true.
  properties.back().Loop = loopLast;
  Service()->PlayAudio(std::move(names), std::move(properties), group).Forget();
}

void SoundPlayerWrapper::PlayBGM(SoundEnum bgm, bool crossFadeTransition, std::optional<float> newTransitionTime) {
  if (crossFadeTransition) {
    const float time = newTransitionTime.value_or(MUSIC_TRANSITION_TIME);
    Service()->AudioTransition(BGMSoundGroup, {Engine::EnumToString(bgm)}, {Music()}, time, time, true, true).Forget();
  } else {
    StopBGM();
    Service()->PlayAudio(Engine::EnumToString(bgm), Music(), BGMSoundGroup).Forget();
  }
  // Set after the request, so it keeps its old value if no service is registered and the call
  // throws.
  currentBGM = bgm;
}

void SoundPlayerWrapper::PlayCurrentBGM() {
  StopBGM();
  Service()->PlayAudio(Engine::EnumToString(currentBGM), Music(), BGMSoundGroup).Forget();
}

// Leaves currentBGM alone, so PlayCurrentBGM later returns to the last single track. An empty
// sequence just stops the music.
void SoundPlayerWrapper::PlayCompositeMusic(const std::vector<SoundEnum>& musicSequence) {
  StopBGM();
  PlaySequence(musicSequence, true, BGMSoundGroup);
}

void SoundPlayerWrapper::StopSound(SoundGroupsEnum group, SoundEnum sound) {
  Service()->StopSound(Engine::EnumToString(group), Engine::EnumToString(sound));
}

void SoundPlayerWrapper::StopSFX() { Service()->StopAllSounds(SfxSoundGroup); }

void SoundPlayerWrapper::StopBGM() { Service()->StopAllSounds(BGMSoundGroup); }

void SoundPlayerWrapper::MuteGroup(const std::string& soundGroup) { Service()->MuteGroup(soundGroup, true); }

void SoundPlayerWrapper::UnmuteGroup(const std::string& soundGroup) { Service()->MuteGroup(soundGroup, false); }

void SoundPlayerWrapper::EnableSoundGroup(const std::string& soundGroup, bool isActive) {
  Service()->EnableSoundGroup(soundGroup, isActive);
  if (soundGroup == BGMSoundGroup) {
    Data()->SetValue(Key(SoundGroupStatePrefix, BGMSoundGroup), isActive);
    // Comes after the service call, so the group is already enabled when its track is requested.
    if (isActive) PlayCurrentBGM();
  } else if (soundGroup == SfxSoundGroup) {
    Data()->SetValue(Key(SoundGroupStatePrefix, SfxSoundGroup), isActive);
  }
}

float SoundPlayerWrapper::MapVolume(float volume) {
  if (volume == 0.0f) return 0.0f;
  // Any volume but off stays audible: the slider's lower part would otherwise be near silence.
  return 0.65f + (1.0f - 0.65f) * std::clamp(volume, 0.0f, 1.0f);
}

float SoundPlayerWrapper::UpdateSoundGroupVolume(const std::string& soundGroup, float volume) {
  const float mapped = MapVolume(volume);
  Service()->UpdateSoundGroupVolume(soundGroup, mapped);
  if (soundGroup == BGMSoundGroup) {
    // Saves the slider's value, not the mapped one. A saved 0.825 would be mapped again on the
    // next load, to about 0.94, and the slider would creep upwards.
    Data()->SetValue(Key(SoundGroupVolumePrefix, BGMSoundGroup), volume);
  } else if (soundGroup == SfxSoundGroup) {
    Data()->SetValue(Key(SoundGroupVolumePrefix, SfxSoundGroup), volume);
  }
  return mapped;
}

// With nothing saved yet, both groups count as on and at full volume. The volumes are slider
// values that still have to go through MapVolume.
bool SoundPlayerWrapper::BGMSoundState() { return Data()->GetValue(Key(SoundGroupStatePrefix, BGMSoundGroup), true); }
bool SoundPlayerWrapper::SfxSoundState() { return Data()->GetValue(Key(SoundGroupStatePrefix, SfxSoundGroup), true); }
float SoundPlayerWrapper::BGMSoundVolume() { return Data()->GetValue(Key(SoundGroupVolumePrefix, BGMSoundGroup), 1.0f); }
float SoundPlayerWrapper::SfxSoundVolume() { return Data()->GetValue(Key(SoundGroupVolumePrefix, SfxSoundGroup), 1.0f); }

}  // namespace Vantorel::View::Audio
