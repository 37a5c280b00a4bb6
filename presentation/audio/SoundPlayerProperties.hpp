#pragma once

#include "platform/core/Vector.hpp"

namespace BrannicGames {

// How one clip is played: looping, the pitch range it is drawn from each time it starts (both
// ends included), and whether a request always starts a new player (additively) or reuses one
// that already plays the same sounds in the group.
struct SoundPlayerProperties {
  bool Loop = false;
  Engine::Vector2 PitchRange{1.0f, 1.0f};
  bool Additively = true;
};

}  // namespace BrannicGames
