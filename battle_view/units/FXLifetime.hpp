#pragma once

#include "platform/core/Behaviour.hpp"

namespace Vantorel::View::FX {

// Ends a one-shot effect object: it destroys its object `seconds` of game time after it woke.
//
//   {"$type": "FXLifetime", "seconds": 0.4}
class FXLifetime final : public Engine::Behaviour {
 public:
  float seconds = 1.0f;
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;
};

}  // namespace Vantorel::View::FX
