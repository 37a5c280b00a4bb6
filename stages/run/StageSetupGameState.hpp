#pragma once

#include "stages/run/RoomGameState.hpp"

namespace Vantorel {

// The first state of a stage run: while the first-time flow is not complete, entering it opens the
// first-time slideshow popup and waits for it to open.
class StageSetupGameState final : public RoomGameState {
 protected:
  Engine::Task<void> StateEnter() override;
};

}  // namespace Vantorel
