#include "tests/support/EngineHost.hpp"

#include "platform/storage/StoragePaths.hpp"

namespace Vantorel::Testing {

EngineHost::EngineHost() : EngineHost(Engine::StoragePaths::DefaultStreamingAssetsPath()) {}

EngineHost::EngineHost(const std::filesystem::path& contentRoot, Types types)
    : loop_(std::make_unique<Engine::FrameLoop>(clock_)) {
  if (types == Types::Layer) RegisterLayerTypes(Engine::TypeRegistry::Instance());
  runtime_ = std::make_unique<Engine::EngineRuntime>(*loop_, contentRoot);
}

EngineHost::~EngineHost() {
  runtime_.reset();
  loop_.reset();
}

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
