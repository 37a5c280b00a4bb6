#pragma once

#include "apps/vantorel/Options.hpp"

namespace Vantorel {

// The executable's run: names the game to the engine (GameAppInfo), picks the data and content
// folders, starts the game over a real-time frame loop (GameBootstrap), loads the first scene
// and steps frames, presenting each in the loop's render phase. Returns the process exit code.
int RunGame(const Options& options);

}  // namespace Vantorel
