#pragma once

#include "platform/async/Async.hpp"

namespace Vantorel::View::HUB {

// Waits the given number of frames, counted in the update phase.
inline Engine::Task<void> WaitFrames(int frames) {
  for (int i = 0; i < frames; ++i) co_await Engine::Async::NextFrame();
}

}  // namespace Vantorel::View::HUB
