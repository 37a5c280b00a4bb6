#include "battle_view/units/SFXManager.hpp"

#include "presentation/audio/SoundPlayerWrapper.hpp"

namespace Vantorel::View::FX {

void SFXManager::PlayAudio(const Audio::SFXSoundEventArgs& sfxArgs, bool additively) {
  if (sfxArgs.shouldPlay) PlayAudio(sfxArgs.sfx, additively);
}

void SFXManager::PlayAudio(BrannicGames::SFXSoundEnum sfxName, bool additively) {
  BrannicGames::SoundEnum sound{};
  if (!Engine::TryParseEnum(Engine::EnumToString(sfxName), sound, false)) return;
  Audio::SoundPlayerWrapper::PlaySFX(sound, additively, false);
}

}  // namespace Vantorel::View::FX
