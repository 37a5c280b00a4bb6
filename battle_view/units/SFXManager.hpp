#pragma once

#include "battle_view/units/SFXSoundEventArgs.hpp"
#include "platform/core/Behaviour.hpp"

namespace Vantorel::View::FX {

// The base of the sound-effect components: a sound-effect choice becomes a play request of
// the game's audio layer.
class SFXManager : public Engine::Behaviour {
 public:
  // Plays the sound when the choice's shouldPlay is set.
  static void PlayAudio(const Audio::SFXSoundEventArgs& sfxArgs, bool additively);
  // The SoundEnum value of the same name; nothing for a name without one.
  static void PlayAudio(BrannicGames::SFXSoundEnum sfxName, bool additively);
};

}  // namespace Vantorel::View::FX
