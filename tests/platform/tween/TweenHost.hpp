#pragma once

#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing {

// A frame loop with the engine's types only and an empty content folder: tweens need nothing
// of the game.
struct TweenHost {
  TempFolder content;
  EngineHost host{content.Path(), EngineHost::Types::EngineOnly};
};

}  // namespace Vantorel::Testing
