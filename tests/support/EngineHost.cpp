#include "tests/support/EngineHost.hpp"

#include "persistence/database/SQLDatabase.hpp"
#include "platform/storage/StoragePaths.hpp"

namespace Vantorel::Testing {

EngineHost::EngineHost() : EngineHost(Engine::StoragePaths::DefaultStreamingAssetsPath()) {}

EngineHost::EngineHost(const std::filesystem::path& contentRoot, Types types)
    : framesWaitedForTheWriter_(BrannicGames::Database::SQLDatabase::FramesWaitForTheWriter.exchange(true)),
      loop_(std::make_unique<Engine::FrameLoop>(clock_)) {
  if (types == Types::Game) {
    game_ = std::make_unique<GameBootstrap>(*loop_, contentRoot, GameBootstrap::MainThread::Leave);
  } else {
    engine_ = std::make_unique<Engine::EngineRuntime>(*loop_, contentRoot);
  }
}

EngineHost::~EngineHost() {
  game_.reset();
  engine_.reset();
  loop_.reset();
  BrannicGames::Database::SQLDatabase::FramesWaitForTheWriter = framesWaitedForTheWriter_;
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
