#include <benchmark/benchmark.h>

#include "battle/stats/ModifiableValue.hpp"
#include "battle/stats/Modifier.hpp"

using namespace Mirefield::RolePlay::Attributes;

// Reading a value folds its whole modifier list every time; this is the cost an attribute
// read pays per timed effect still in its list.
static void BM_ReadModifiableValue(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ModifiableValue<float> value(10.0f);
  for (int i = 0; i < count; ++i) {
    if (i % 2 == 0) {
      value.modifiers().Add(i % 3, Modifier::Plus(0.1f));
    } else {
      value.modifiers().Add(i % 3, Modifier::Times(1.01f));
    }
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(value.value());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadModifiableValue)->Arg(0)->Arg(4)->Arg(16);

BENCHMARK_MAIN();
