#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/content/ContentDatabase.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/runtime/EngineRuntime.hpp"

namespace Vantorel::Testing {

// Registers the content types of the layer a test program tests, with those of the layers below
// it (game/LayerTypes.hpp; the whole game's for the whole-game programs). Each program links
// exactly one definition, from tests/support/layers/, chosen by its layer in tests/CMakeLists.txt:
// a program never links the types, and with them the code, of a layer above its own.
void RegisterLayerTypes(Engine::TypeRegistry& registry);

// A frame loop on a manual clock with the engine's runtime over it, as the game starts it (see
// GameBootstrap, which leaves the application's main-thread services alone here too): the
// program's layer's types registered, a content database, an event system and a scene manager
// attached to both. Each stepped frame advances the real clock by the same delta, so real-time
// waits progress as frames are stepped; tests never sleep. The scene manager goes first on
// destruction (its objects' OnDestroy may still use content), then the event system, the
// content, then the loop.
class EngineHost {
 public:
  static constexpr double kFrame60 = 1.0 / 60.0;

  // A process-wide switch of a higher layer that is on while a host lives and back to what it
  // was once the host is gone (the database's frame pacing, tests/support/persistence): it sets
  // the switch and answers what it was. The program's RegisterLayerTypes holds it, once.
  using ScopedSwitch = bool (*)(bool on);
  static void HoldWhileAlive(ScopedSwitch setSwitch);

  // Layer: the types of the program's layer (RegisterLayerTypes). The engine's own tests run
  // with the engine's types only: they prove the engine works without the game, and their test
  // types may use names the game's types have.
  enum class Types { Layer, EngineOnly };

  // Content from the real content/ folder.
  EngineHost();
  // Content from a test's own folder.
  explicit EngineHost(const std::filesystem::path& contentRoot, Types types = Types::Layer);
  ~EngineHost();
  EngineHost(const EngineHost&) = delete;
  EngineHost& operator=(const EngineHost&) = delete;

  Engine::FrameLoop& Loop() { return *loop_; }
  Engine::ManualClock& Clock() { return clock_; }
  Engine::SceneManager& Scenes() { return runtime_->Scenes(); }
  Engine::ContentDatabase& Content() { return runtime_->Content(); }
  // Where tests inject pointer and key input.
  Engine::EventSystem& Events() { return runtime_->Events(); }

  void StepFrame(double dt = kFrame60);
  void StepFrames(int count, double dt = kFrame60);
  // Steps until the predicate holds (checked before each frame); returns the frames stepped,
  // or -1 when it still does not hold after maxFrames.
  int StepUntil(const std::function<bool()>& predicate, int maxFrames = 10000, double dt = kFrame60);

 private:
  std::vector<std::pair<ScopedSwitch, bool>> heldSwitches_;
  Engine::ManualClock clock_;
  std::unique_ptr<Engine::FrameLoop> loop_;
  std::unique_ptr<Engine::EngineRuntime> runtime_;
};

}  // namespace Vantorel::Testing
