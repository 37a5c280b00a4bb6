#include "battle_view/units/SFXManager.hpp"

#include <exception>

#include "platform/log/Log.hpp"
#include "presentation/audio/SoundPlayerWrapper.hpp"

namespace Vantorel::View::FX {

void SFXManager::PlayAudio(const Audio::SFXSoundEventArgs& sfxArgs, bool additively) {
  if (sfxArgs.shouldPlay) PlayAudio(sfxArgs.sfx, additively);
}

void SFXManager::PlayAudio(BrannicGames::SFXSoundEnum sfxName, bool additively) {
  BrannicGames::SoundEnum sound{};
  if (!Engine::TryParseEnum(Engine::EnumToString(sfxName), sound, false)) return;
  // A sound that cannot play is the log's business: it must not break the battle event that asked.
  try {
    Audio::SoundPlayerWrapper::PlaySFX(sound, additively, false);
  } catch (const std::exception& error) {
    Engine::Log::Exception(error);
  }
}

}  // namespace Vantorel::View::FX
