#include "game/GameBootstrap.hpp"

#include <stdexcept>

#include "app_core/build_setup/ThreadingUtility.hpp"
#include "game/GameTypes.hpp"

namespace Vantorel {

GameBootstrap::GameBootstrap(Engine::FrameLoop& loop, const std::filesystem::path& contentRoot, MainThread mainThread)
    : loop_(loop) {
  RegisterGameTypes();
  if (mainThread == MainThread::Bind) {
    // ThreadingUtility binds to the current loop of this thread.
    if (Engine::FrameLoop::Current() != &loop) throw std::logic_error("The game starts on the current frame loop");
    ThreadingUtility::MainThreadInitialize();
    boundMainThread_ = true;
  }
  runtime_ = std::make_unique<Engine::EngineRuntime>(loop, contentRoot);
}

GameBootstrap::~GameBootstrap() {
  runtime_.reset();
  // The queue goes with the loop: a thread that posts later must find none, not a dangling one.
  if (boundMainThread_ && ThreadingUtility::MainThreadContext() == &loop_.GetMainThreadQueue()) {
    ThreadingUtility::SetMainThreadContext(nullptr);
  }
}

}  // namespace Vantorel
