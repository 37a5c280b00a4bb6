#pragma once

#include "platform/loop/AppInfo.hpp"

namespace Vantorel {

// Who the game is to the engine: its names, its version (recorded in the save file's migration
// table) and the folder its data lives in.
Engine::AppInfo GameAppInfo();

}  // namespace Vantorel
