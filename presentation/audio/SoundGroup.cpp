/*
 * Runs one group of sounds: it takes players from the shared pool, tracks those playing and
 * applies the group's settings. A player's stop event takes it off the list and returns it to the
 * pool, so the stop methods leave that bookkeeping to the event. Volume changes go to the
 * settings, then the mixer, then the listeners. Switching the group on or off also passes down to
 * its children.
 */
#include "presentation/audio/SoundGroup.hpp"

#include <algorithm>
#include <cmath>

#include "presentation/audio/SoundPlayer.hpp"
#include "presentation/audio/SoundPlayerPool.hpp"

namespace BrannicGames {

SoundGroup::SoundGroup(std::shared_ptr<SoundGroupProperties> soundGroupProperties,
                       std::shared_ptr<Engine::AudioMixerGroup> mixerGroup)
    : soundGroupProperties(std::move(soundGroupProperties)), mixerGroup(std::move(mixerGroup)) {
  // Brings the mixer in line with the settings from the start, before any volume change.
  WriteLevel();
}

SoundPlayer* SoundGroup::PlaySound(const std::string& audioName, std::shared_ptr<Engine::AudioClip> audioClip,
                                   SoundPlayerPool& soundPlayerPool, const SoundPlayerProperties& soundPlayerProperties,
                                   IAudioService& audioService) {
  return PlaySound(std::vector<std::string>{audioName}, {std::move(audioClip)}, soundPlayerPool,
                   std::vector<SoundPlayerProperties>{soundPlayerProperties}, audioService);
}

SoundPlayer* SoundGroup::PlaySound(const std::vector<std::string>& audioNames,
                                   std::vector<std::shared_ptr<Engine::AudioClip>> audioClips,
                                   SoundPlayerPool& soundPlayerPool,
                                   const std::vector<SoundPlayerProperties>& soundPlayerProperties,
                                   IAudioService& audioService) {
  // Tested before the pool is touched, so a switched-off group takes no player.
  if (!soundGroupProperties->Enabled()) return nullptr;
  SoundPlayer* player = soundPlayerPool.GetPlayerSoundFromPool();
  // The handlers hold this group and the pool by address, so both must outlive the player's use of
  // them.
  player->OnSoundPlayerStop.Add([this](SoundPlayer* stopped) { std::erase(playingSounds, stopped); });
  player->OnSoundPlayerStop.Add([&soundPlayerPool](SoundPlayer* stopped) { soundPlayerPool.AddSoundPlayerToPool(stopped); });
  player->Play(audioNames, std::move(audioClips), soundPlayerProperties, *this, mixerGroup, audioService);
  // Keeps each player listed once, with a new one at the end.
  if (std::find(playingSounds.begin(), playingSounds.end(), player) == playingSounds.end()) playingSounds.push_back(player);
  return player;
}

void SoundGroup::UpdateSoundGroupVolume(float volume) {
  // A step of one hundredth (0.50 to 0.51) comes out a hair under 0.01 in single precision; the
  // small allowance keeps it a change, as the player meant it.
  if (std::fabs(volume - soundGroupProperties->Volume()) + 1e-6f < 0.01f) return;
  // The old volume must be saved before it is overwritten. Going from 0.8 to 0.5 leaves 0.8 as
  // previous; a request for 0.505 then differs by only 0.005 and changes neither value.
  soundGroupProperties->SetPreviousVolume(soundGroupProperties->Volume());
  soundGroupProperties->SetVolume(volume);
  WriteLevel();
  OnSoundGroupPropertyChange.Invoke(*soundGroupProperties);
}

void SoundGroup::EnableSoundGroup(bool status) {
  if (soundGroupProperties->Enabled() == status) return;
  soundGroupProperties->SetEnabled(status);
  // The flag is already off here, so a play request made while the sounds stop gets null from
  // PlaySound.
  if (!status) StopAllSounds();
  OnSoundGroupPropertyChange.Invoke(*soundGroupProperties);
  // A child already in the wanted state returns early, leaving its own children unvisited.
  for (SoundGroup* child : childGroups) child->EnableSoundGroup(status);
}

void SoundGroup::StopAllSounds() {
  for (SoundPlayer* player : PlayingSounds()) player->Stop();
}

void SoundGroup::StopSound(const std::string& soundName) {
  for (SoundPlayer* player : PlayingSounds()) {
    const auto& names = player->AudioNames();
    // One matching name stops the whole player: if it was started with names a and b, stopping b
    // ends a as well.
    if (std::find(names.begin(), names.end(), soundName) != names.end()) player->Stop();
  }
}

void SoundGroup::PauseAllSounds() {
  for (SoundPlayer* player : PlayingSounds()) player->Pause();
}

void SoundGroup::UnPauseAllSounds() {
  for (SoundPlayer* player : PlayingSounds()) player->UnPause();
}

void SoundGroup::WriteLevel() {
  // A group without a mixer group still keeps its volume in the settings. The scaled value goes
  // only to the mixer; the stored volume stays unscaled.
  if (mixerGroup) {
    mixerGroup->SetMixerFloat(soundGroupProperties->VolumeKey(),
                              soundGroupProperties->ScaleVolume(soundGroupProperties->Volume()));
  }
}

}  // namespace BrannicGames
