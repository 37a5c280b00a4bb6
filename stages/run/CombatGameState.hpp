#pragma once

#include "stages/run/RoomGameState.hpp"

namespace Vantorel {

// The fight. The pause and match-option buttons are usable only while both teams still have
// units, so they go away as soon as a fight is over, before the room is decided.
class CombatGameState final : public RoomGameState {
 public:
  // Asks the board-units service on every read; None while it is not registered.
  StateInteractionDefinition InteractionDefinition() const override;
};

}  // namespace Vantorel
