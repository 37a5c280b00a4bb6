#pragma once

#include "platform/core/Behaviour.hpp"

namespace QATools {

// Marks an object that exists only for debugging: it removes its object as soon as it is made,
// and the bug-report screenshot hides any object that still carries one.
class DebugComponent : public Engine::Behaviour {
 protected:
  void Awake() override;
};

}  // namespace QATools
