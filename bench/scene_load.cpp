// Wall time of building the shipped hub scene from its content: every object and component
// created by type name and its designer-set fields read, the templates it places instantiated.
// The objects are built dormant, as a scene load builds them before waking them, so what is
// measured is the building itself, not the screens' start-up. The scene's bundle and the assets
// it refers to are loaded before the timing starts; each build is unloaded outside the timing.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/log/Log.hpp"
#include "tests/support/EngineHost.hpp"

namespace {

using Vantorel::Testing::EngineHost;

int CountComponents(const Engine::GameObject& object) {
  int count = static_cast<int>(object.GetComponents<Engine::Component>().size());
  for (int i = 0; i < object.childCount(); ++i) {
    if (const Engine::GameObject* child = object.GetChild(i)) count += CountComponents(*child);
  }
  return count;
}

// Builds the scene once into a fresh additive scene; returns it.
Engine::Scene BuildOnce(EngineHost& host, const std::string& sceneName) {
  Engine::Scene scene = host.Scenes().CreateScene("Built " + sceneName);
  host.Content().BuildScene(sceneName, host.Scenes(), scene);
  return scene;
}

void Unload(EngineHost& host, const Engine::Scene& scene) {
  host.Scenes().UnloadSceneAsync(scene).Forget();
  host.StepFrame();
}

void BuildHubScene(benchmark::State& state) {
  Engine::ScopedLogCapture quiet;
  EngineHost host;
  // Kept loaded for the whole run, as the screen flow keeps the bundle of an open screen.
  const auto bundle = host.Content().LoadBundle("qv-hub-screen");
  // Warm: the scene's file and every asset it refers to are loaded and kept by the database.
  Engine::Scene warm = BuildOnce(host, "HubScene");
  int components = 0;
  for (Engine::GameObject* root : warm.GetRootGameObjects()) components += CountComponents(*root);
  Unload(host, warm);

  for (auto _ : state) {
    Engine::Scene built = BuildOnce(host, "HubScene");
    state.PauseTiming();
    Unload(host, built);
    state.ResumeTiming();
  }
  state.counters["components"] = components;
  state.counters["components_per_second"] =
      benchmark::Counter(static_cast<double>(components) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BuildHubScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
