#pragma once

#include <string>

#include "platform/async/Task.hpp"

namespace QATools {

// The PNG of the game's frame for a bug report: objects that carry the debug marker are hidden
// for that frame, and the tester panel is never in it (the back-end captures its own frame
// without the overlay). Fails with std::runtime_error where no back-end draws pixels.
Engine::Task<std::string> TakeGameScreenshot();

}  // namespace QATools
