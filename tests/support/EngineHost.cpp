#include "tests/support/EngineHost.hpp"
#include "platform/storage/StoragePaths.hpp"

#include "platform/content/PlatformTypes.hpp"

namespace Vantorel::Testing {

EngineHost::EngineHost() : EngineHost(Engine::StoragePaths::DefaultStreamingAssetsPath()) {}

EngineHost::EngineHost(const std::filesystem::path& contentRoot)
    : loop_(std::make_unique<Engine::FrameLoop>(clock_)),
      content_(std::make_unique<Engine::ContentDatabase>(contentRoot)),
      scenes_(std::make_unique<Engine::SceneManager>(*loop_)) {
  Engine::RegisterPlatformTypes();
  scenes_->SetSceneSource(content_.get());
}

EngineHost::~EngineHost() {
  scenes_.reset();
  content_.reset();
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
