#pragma once

#include "apps/vantorel/Options.hpp"

namespace Vantorel {

// Composition root of the executable: the engine runtime, the first scene, the frame loop.
// Returns the process exit code.
int RunGame(const Options& options);

}  // namespace Vantorel
