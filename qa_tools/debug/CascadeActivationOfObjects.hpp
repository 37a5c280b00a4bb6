#pragma once

#include <cstdint>

#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"

namespace QATools {

// Shows the children of its object one after another, "millisecondsDelay" apart (scaled game
// time, set per screen); a child added meanwhile is shown when its turn comes.
class CascadeActivationOfObjects : public Engine::Behaviour {
 public:
  int32_t millisecondsDelay = 500;

  void Deserialize(const Engine::FieldReader& fields) override;
  // Starts the cascade without waiting for it.
  void PlayCascadeAnimation();
  Engine::Task<void> ActivateCascade();
};

}  // namespace QATools
