#pragma once

#include "platform/core/WiredEvent.hpp"

namespace FeedbackSystem {

// A designer-bound event and the scaled game time to wait after it, in seconds.
struct DelayedEvent {
  Engine::WiredEvent<> Event;
  float Delay = 0.0f;

  void Deserialize(const Engine::FieldReader& fields);
};

}  // namespace FeedbackSystem
