#pragma once

#include <chrono>
#include <functional>

#include "platform/net/HttpClient.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {

// Steps frames until the predicate holds, letting every HTTP transfer that is running hand
// back its answer before each frame (a bounded wait on the loopback server, never a sleep of
// the frames). Returns the frames stepped, or -1 when the predicate still fails after
// maxFrames or a transfer outlives the wait limit.
inline int StepFramesWithHttp(EngineHost& host, Engine::HttpClient& client, const std::function<bool()>& predicate,
                              int maxFrames = 10000, double dt = EngineHost::kFrame60,
                              std::chrono::milliseconds waitLimit = std::chrono::seconds(10)) {
  for (int frames = 0; frames <= maxFrames; ++frames) {
    if (predicate()) return frames;
    if (frames == maxFrames) break;
    if (!client.WaitUntilIdle(waitLimit)) return -1;
    host.StepFrame(dt);
  }
  return -1;
}

}  // namespace Vantorel::Testing
