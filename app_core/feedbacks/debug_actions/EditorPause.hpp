#pragma once

#include "platform/core/Behaviour.hpp"

namespace FeedbackSystem::DebugActions {

// Asks the editor to pause play. The game never runs inside an editor here, so binding it to a
// designer event has no effect.
class EditorPause : public Engine::Behaviour {
 public:
  void Pause() {}
};

}  // namespace FeedbackSystem::DebugActions
