#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {

EngineHost::EngineHost() : loop_(std::make_unique<Engine::FrameLoop>(clock_)) {}

EngineHost::~EngineHost() = default;

void EngineHost::StepFrame(double dt) {
  clock_.Advance(dt);
  loop_->Step(dt);
}

void EngineHost::StepFrames(int count, double dt) {
  for (int i = 0; i < count; ++i) StepFrame(dt);
}

int EngineHost::StepUntil(const std::function<bool()>& predicate, int maxFrames, double dt) {
  for (int frames = 0; frames <= maxFrames; ++frames) {
    if (predicate()) return frames;
    if (frames < maxFrames) StepFrame(dt);
  }
  return -1;
}

}  // namespace Vantorel::Testing
