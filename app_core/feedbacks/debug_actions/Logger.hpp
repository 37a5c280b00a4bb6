#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"

namespace FeedbackSystem::DebugActions {

// Writes a text to the engine log as an ordinary message; meant to be bound to designer events.
class Logger : public Engine::Behaviour {
 public:
  void Log(const std::string& text);
};

}  // namespace FeedbackSystem::DebugActions
