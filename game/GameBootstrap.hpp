#pragma once

#include <filesystem>
#include <memory>

#include "platform/loop/FrameLoop.hpp"
#include "platform/runtime/EngineRuntime.hpp"

namespace Vantorel {

// What the game sets up over a frame loop before its first frame, shared by the executable, the
// test fixtures and the benchmarks: every content type registered (RegisterGameTypes), the
// application's main-thread services if asked, and the engine's runtime (content, events,
// scenes, the frame's draw list: Engine::EngineRuntime).
class GameBootstrap {
 public:
  // Whether the application's main-thread services follow this loop: ThreadingUtility's
  // main-thread queue, and its quit token cancelled when the loop quits. The game binds them;
  // fixtures that make many loops in one process do not, since that token is cancelled once for
  // the rest of the process.
  enum class MainThread { Bind, Leave };

  GameBootstrap(Engine::FrameLoop& loop, const std::filesystem::path& contentRoot, MainThread mainThread);
  ~GameBootstrap();
  GameBootstrap(const GameBootstrap&) = delete;
  GameBootstrap& operator=(const GameBootstrap&) = delete;

  Engine::ContentDatabase& Content() { return runtime_->Content(); }
  Engine::SceneManager& Scenes() { return runtime_->Scenes(); }
  Engine::EventSystem& Events() { return runtime_->Events(); }

 private:
  Engine::FrameLoop& loop_;
  bool boundMainThread_ = false;
  std::unique_ptr<Engine::EngineRuntime> runtime_;
};

}  // namespace Vantorel
