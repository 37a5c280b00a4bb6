// CPU time of one frame (1/60 s) of a 20 v 20 fight shown as the player sees it: every unit
// with its board-unit view (skeleton, animator, event emitter, FX manager and number toasts),
// every ability entity with its visual, and the frame's draw list built headless through a
// camera. The same fight without views is measured beside it, so the views' share shows, and
// the fight with views drawn through the real SDL driver offscreen (the software renderer, as
// --screenshot draws) as well. A fight that is decided is set up again outside the timing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/drivers/IVideoDriver.hpp"
#include "platform/log/Log.hpp"
#include "platform/os/SystemEnvironment.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "platform/random/Random.hpp"
#include "tests/support/battle/ShownFight.hpp"

namespace {

using Vantorel::Testing::ShownFight;

// The fight's frames presented by the SDL driver offscreen, in the render phase as the
// executable presents them.
class OffscreenPresenter {
 public:
  OffscreenPresenter() {
    Engine::StoragePaths::SetStreamingAssetsPath(Engine::StoragePaths::DefaultStreamingAssetsPath());
    std::string reason;
    driver_ = Engine::CreateScreenshotVideoDriver(/*forceHeadless=*/true, reason, Engine::SystemEnvironment::Instance());
  }
  ~OffscreenPresenter() {
    Detach();
    driver_.reset();
    Engine::StoragePaths::ResetStreamingAssetsPath();
  }
  bool Ready() const { return driver_ != nullptr; }
  void Attach(ShownFight& fight) {
    Detach();
    loop_ = &fight.Host().Loop();
    hook_ = loop_->AddHook(Engine::FramePhase::Render, [this] { driver_->Present(); });
  }
  void Detach() {
    if (loop_) loop_->RemoveHook(hook_);
    loop_ = nullptr;
  }

 private:
  std::unique_ptr<Engine::IVideoDriver> driver_;
  Engine::FrameLoop* loop_ = nullptr;
  Engine::HookId hook_{};
};

void FrameOfAShownFight(benchmark::State& state) {
  Engine::Log::SetStderrEnabled(false);
  Engine::Random::InitState(1);
  const bool withViews = state.range(0) != 0;
  std::unique_ptr<OffscreenPresenter> presenter;
  if (state.range(1) != 0) {
    presenter = std::make_unique<OffscreenPresenter>();
    if (!presenter->Ready()) {
      state.SkipWithError("no SDL video here");
      return;
    }
  }
  auto fight = std::make_unique<ShownFight>(withViews);
  if (presenter) presenter->Attach(*fight);
  int64_t rebuilt = 0;
  size_t commands = 0;
  for (auto _ : state) {
    fight->Step();
    commands = std::max(commands, fight->DrawCommands());
    if (fight->Decided()) {
      state.PauseTiming();
      if (presenter) presenter->Detach();
      fight.reset();
      fight = std::make_unique<ShownFight>(withViews);
      if (presenter) presenter->Attach(*fight);
      ++rebuilt;
      state.ResumeTiming();
    }
  }
  if (presenter) presenter->Detach();
  fight.reset();
  state.counters["fights decided"] = static_cast<double>(rebuilt);
  state.counters["most draw commands"] = static_cast<double>(commands);
  Engine::Log::SetStderrEnabled(true);
}
// views:1 every view on; views:0 the same fight without views; drawn:1 presented offscreen.
BENCHMARK(FrameOfAShownFight)
    ->ArgNames({"views", "drawn"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
