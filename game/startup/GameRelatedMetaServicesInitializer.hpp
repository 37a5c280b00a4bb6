#pragma once

#include <memory>

#include "platform/async/Task.hpp"

namespace BrannicGames {
class ILogger;
}

namespace System::ServicesInitializer {

// Creates the two view services of the meta screens (unit-card views and credit views) during
// start-up, after the economy and before the gameplay services.
class GameRelatedMetaServicesInitializer {
 public:
  GameRelatedMetaServicesInitializer() = delete;

  static Engine::Task<void> InitServices(std::shared_ptr<BrannicGames::ILogger> logger);
};

}  // namespace System::ServicesInitializer
