#pragma once

#include "platform/content/FieldReader.hpp"
#include "presentation/audio/SoundEnums.hpp"

namespace Vantorel::View::Audio {

// One sound-effect choice of a template or metadata asset: {"shouldPlay": true, "sfx": "sfx_gameplay_default_merge"}.
struct SFXSoundEventArgs {
  bool shouldPlay = false;
  BrannicGames::SFXSoundEnum sfx = BrannicGames::SFXSoundEnum::sfx_button_click;

  void Deserialize(const Engine::FieldReader& fields) {
    fields.Read("shouldPlay", shouldPlay);
    fields.Read("sfx", sfx);
  }
};

}  // namespace Vantorel::View::Audio
