#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "game/GameBootstrap.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/runtime/EngineRuntime.hpp"

namespace Vantorel::Testing {

// A frame loop on a manual clock, with the game's start-up over it (GameBootstrap): every game
// type registered, a content database, an event system and a scene manager attached to both.
// Each stepped frame advances the real clock by the same delta, so real-time waits progress as
// frames are stepped; tests never sleep. The scene manager goes first on destruction (its
// objects' OnDestroy may still use content), then the event system, the content, then the loop.
// The application's main-thread services are left alone (see GameBootstrap::MainThread).
// While a host lives, a frame that hands a database request to its writer thread waits for it
// (SQLDatabase::FramesWaitForTheWriter), so the frame a request completes in can be counted as
// the frames are stepped; tests of the writer's own timing turn that off.
class EngineHost {
 public:
  static constexpr double kFrame60 = 1.0 / 60.0;

  // The engine's own tests run with the engine's types only: they prove the engine works
  // without the game, and their test types may use names the game's types have.
  enum class Types { Game, EngineOnly };

  // Content from the real content/ folder.
  EngineHost();
  // Content from a test's own folder.
  explicit EngineHost(const std::filesystem::path& contentRoot, Types types = Types::Game);
  ~EngineHost();
  EngineHost(const EngineHost&) = delete;
  EngineHost& operator=(const EngineHost&) = delete;

  Engine::FrameLoop& Loop() { return *loop_; }
  Engine::ManualClock& Clock() { return clock_; }
  Engine::SceneManager& Scenes() { return game_ ? game_->Scenes() : engine_->Scenes(); }
  Engine::ContentDatabase& Content() { return game_ ? game_->Content() : engine_->Content(); }
  // Where tests inject pointer and key input.
  Engine::EventSystem& Events() { return game_ ? game_->Events() : engine_->Events(); }

  void StepFrame(double dt = kFrame60);
  void StepFrames(int count, double dt = kFrame60);
  // Steps until the predicate holds (checked before each frame); returns the frames stepped,
  // or -1 when it still does not hold after maxFrames.
  int StepUntil(const std::function<bool()>& predicate, int maxFrames = 10000, double dt = kFrame60);

 private:
  bool framesWaitedForTheWriter_;
  Engine::ManualClock clock_;
  std::unique_ptr<Engine::FrameLoop> loop_;
  std::unique_ptr<GameBootstrap> game_;
  // Without the game: what the engine alone runs.
  std::unique_ptr<Engine::EngineRuntime> engine_;
};

}  // namespace Vantorel::Testing
