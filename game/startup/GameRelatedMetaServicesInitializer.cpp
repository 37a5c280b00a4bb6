#include "game/startup/GameRelatedMetaServicesInitializer.hpp"

namespace System::ServicesInitializer {

Engine::Task<void> GameRelatedMetaServicesInitializer::InitServices(std::shared_ptr<BrannicGames::ILogger> logger) {
  static_cast<void>(logger);
  co_return;
}

}  // namespace System::ServicesInitializer
