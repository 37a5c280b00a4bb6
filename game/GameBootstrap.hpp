#pragma once

#include <filesystem>
#include <memory>

#include "platform/content/ContentDatabase.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/input/EventSystem.hpp"
#include "platform/loop/FrameLoop.hpp"

namespace Vantorel {

// What the game sets up over a frame loop before its first frame, shared by the executable, the
// test fixtures and the benchmarks: every content type registered (RegisterGameTypes), the
// content database over a root folder, the scene manager that builds scenes from it, and the
// render-phase hook that builds the frame's draw list (added first, so that a Present hook the
// executable adds afterwards draws this frame's list).
// Destroyed in the reverse order: the scenes first (their objects' OnDestroy may still use
// content), then the content.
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

  Engine::ContentDatabase& Content() { return *content_; }
  Engine::SceneManager& Scenes() { return *scenes_; }
  Engine::EventSystem& Events() { return *events_; }

 private:
  Engine::FrameLoop& loop_;
  bool boundMainThread_ = false;
  Engine::HookId drawListHook_ = 0;
  std::unique_ptr<Engine::ContentDatabase> content_;
  // Before the scenes: their raycasters leave it as the scenes go.
  std::unique_ptr<Engine::EventSystem> events_;
  std::unique_ptr<Engine::SceneManager> scenes_;
};

}  // namespace Vantorel
