#pragma once

#include "platform/core/Behaviour.hpp"

namespace BrannicGames::BuildSetuper::Runtime {

// A marker component with no behaviour in the game.
class StopTasksOnEditor : public Engine::Behaviour {};

}  // namespace BrannicGames::BuildSetuper::Runtime
