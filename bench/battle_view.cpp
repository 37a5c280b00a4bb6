// CPU time of one frame (1/60 s) of a 20 v 20 fight shown as the player sees it: every unit
// with its board-unit view (skeleton, animator, event emitter, FX manager and number toasts),
// every ability entity with its visual, and the frame's draw list built headless through a
// camera. The same fight without views is measured beside it, so the views' share shows.
// A fight that is decided is set up again outside the timing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "platform/log/Log.hpp"
#include "platform/random/Random.hpp"
#include "tests/support/battle/ShownFight.hpp"

namespace {

using Vantorel::Testing::ShownFight;

void FrameOfAShownFight(benchmark::State& state) {
  Engine::Log::SetStderrEnabled(false);
  Engine::Random::InitState(1);
  const bool withViews = state.range(0) != 0;
  auto fight = std::make_unique<ShownFight>(withViews);
  int64_t rebuilt = 0;
  size_t commands = 0;
  for (auto _ : state) {
    fight->Step();
    commands = std::max(commands, fight->DrawCommands());
    if (fight->Decided()) {
      state.PauseTiming();
      fight.reset();
      fight = std::make_unique<ShownFight>(withViews);
      ++rebuilt;
      state.ResumeTiming();
    }
  }
  fight.reset();
  state.counters["fights decided"] = static_cast<double>(rebuilt);
  state.counters["most draw commands"] = static_cast<double>(commands);
  Engine::Log::SetStderrEnabled(true);
}
// views:1 every view on; views:0 the same fight without views.
BENCHMARK(FrameOfAShownFight)->ArgName("views")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
