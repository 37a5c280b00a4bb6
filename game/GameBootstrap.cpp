#include "game/GameBootstrap.hpp"

#include <stdexcept>

#include "app_core/build_setup/ThreadingUtility.hpp"
#include "game/GameTypes.hpp"
#include "platform/input/MainCameraRays.hpp"
#include "platform/render/RenderWorld.hpp"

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
  content_ = std::make_unique<Engine::ContentDatabase>(contentRoot);
  events_ = std::make_unique<Engine::EventSystem>(loop, std::make_shared<Engine::MainCameraRays>());
  scenes_ = std::make_unique<Engine::SceneManager>(loop);
  scenes_->SetSceneSource(content_.get());
  drawListHook_ = loop.AddHook(Engine::FramePhase::Render, [] { Engine::RenderWorld::Current().BuildFrame(); });
}

GameBootstrap::~GameBootstrap() {
  loop_.RemoveHook(drawListHook_);
  scenes_.reset();
  events_.reset();
  content_.reset();
  // The queue goes with the loop: a thread that posts later must find none, not a dangling one.
  if (boundMainThread_ && ThreadingUtility::MainThreadContext() == &loop_.GetMainThreadQueue()) {
    ThreadingUtility::SetMainThreadContext(nullptr);
  }
}

}  // namespace Vantorel
