#pragma once

#include <memory>

#include "app_core/logger/ILogger.hpp"

namespace Vantorel::Core::Units {

// The game's logger from the service locator; while none is registered, a stand-in that writes
// every line ("[" + tag + "]" + message) to the engine log, so that nothing is lost.
std::shared_ptr<BrannicGames::ILogger> BattleLogger();

}  // namespace Vantorel::Core::Units
