#pragma once

#include "platform/core/Behaviour.hpp"

namespace Vantorel {

// Closes "RoomVictoryPopup" when its animation has played (the animation calls
// OnAnimationFinished at its end).
class RoomVictoryPopupView : public Engine::Behaviour {
 public:
  static constexpr const char* PopupName = "RoomVictoryPopup";

  void OnAnimationFinished();
};

}  // namespace Vantorel
