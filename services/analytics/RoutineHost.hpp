#pragma once

#include "platform/core/Behaviour.hpp"

namespace BrannicGames::Firebase {

// A component that hosts routines for code that has no component of its own. Made on first
// use, on an object of its own in the active scene (not kept across scene loads).
class RoutineHost : public Engine::Behaviour {
 public:
  // The host, made anew when there is none or the last one was destroyed.
  static RoutineHost* Instance();
};

}  // namespace BrannicGames::Firebase
