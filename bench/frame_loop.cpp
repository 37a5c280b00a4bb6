#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/async/Async.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"

namespace {

class Spinner : public Engine::Behaviour {
 public:
  int frames = 0;

 protected:
  void Update() override { ++frames; }
};

Engine::Task<void> AwaitValue(Engine::Task<int> value, long long* sum) { *sum += co_await value; }

// One frame of a busy scene: 1,000 active components with an Update and 1,000 pending delays.
void FrameWithComponentsAndDelays(benchmark::State& state) {
  Engine::ManualClock clock;
  Engine::FrameLoop loop(clock);
  {
    Engine::SceneManager scenes(loop);
    for (int i = 0; i < 1000; ++i) scenes.CreateGameObject("Unit")->AddComponent<Spinner>();
    std::vector<Engine::Task<void>> delays;
    delays.reserve(1000);
    for (int i = 0; i < 1000; ++i) delays.push_back(Engine::Async::DelaySeconds(1e9));
    constexpr double kFrame = 1.0 / 60.0;
    loop.Step(kFrame);  // every component has started
    for (auto _ : state) {
      clock.Advance(kFrame);
      loop.Step(kFrame);
    }
    benchmark::DoNotOptimize(scenes.FindObjectsOfType<Spinner>().front()->frames);
    state.counters["pending"] = static_cast<double>(loop.GetScheduler().PendingCount());
  }
}
BENCHMARK(FrameWithComponentsAndDelays)->Unit(benchmark::kMicrosecond);

// Resuming coroutines that await completion sources (10,000 at once; 100, whose frames stay in
// the cache, for comparison), reported per resume. A resume runs the coroutine to its end, so it
// includes completing its own task and freeing its frame.
void ResumeAwaitingTasks(benchmark::State& state) {
  const auto kTasks = static_cast<int>(state.range(0));
  Engine::ManualClock clock;
  Engine::FrameLoop loop(clock);
  long long sum = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Engine::TaskCompletionSource<int>> sources(static_cast<size_t>(kTasks));
    std::vector<Engine::Task<void>> waiting;
    waiting.reserve(kTasks);
    for (auto& source : sources) waiting.push_back(AwaitValue(source.GetTask(), &sum));
    state.ResumeTiming();
    for (auto& source : sources) source.SetResult(1);
    state.PauseTiming();
    waiting.clear();
    sources.clear();
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(sum);
  state.counters["per_resume"] =
      benchmark::Counter(kTasks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ResumeAwaitingTasks)->Arg(10000)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
