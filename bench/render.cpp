/*
 * Measures what one draw-list build and one pass of pointer raycasts cost in time and in heap
 * allocations. The global new operators are replaced by versions that raise a shared counter,
 * which each benchmark reads before and after its timed loop. Both benchmarks build the same HUD,
 * warm it up with a few untimed passes, then call the measured function directly; the frame loop
 * they create is never stepped, so no per-frame update is part of the figures.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Quaternion.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/PointerEventData.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/GraphicRaycaster.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSprite.hpp"

// Every heap allocation of this program goes through these, so the benchmark can report how
// many a frame makes.
namespace {
// Counts calls to the replaced new operators from any thread since program start; it is never
// reset, so readers take differences. Memory a C library gets by calling malloc itself is not seen
// here. Relaxed order is enough because only the number matters and no other data is published
// through it.
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may return null for zero bytes, which would look like a failure, while operator new
  // must return a non-null pointer; asking for one byte avoids that.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  // Rounds up to a multiple of the alignment, as aligned_alloc expects: 20 bytes at alignment 16
  // give (20 + 15) / 16 * 16 = 32. A size of zero stays zero here and is raised to one alignment
  // unit in the next line.
  const std::size_t rounded = (size + align - 1) / align * align;
  if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return memory;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The nothrow forms turn the exception of Allocate into null. The attempt is counted before malloc
// is tried, so a failed request counts too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
// The standard library's default nothrow forms for aligned memory call these, so they are counted
// without replacements of their own.
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
// Every delete form ends in free, which accepts memory from both malloc and aligned_alloc. They
// must stay replaced together with the new forms, so that memory is released by the allocator that
// made it. Frees are not counted.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

namespace {

// 200 canvas elements over four canvases of rising sorting order: panels with a label on each,
// as a HUD or a card list draws them.
void BuildHud(Engine::SceneManager& scenes) {
  for (int c = 0; c < 4; ++c) {
    Engine::GameObject* canvasObject = scenes.CreateGameObject("Canvas");
    canvasObject->AddComponent<Engine::RectTransform>();
    canvasObject->AddComponent<Engine::Canvas>()->SetSortingOrder(c * 100);
    canvasObject->AddComponent<Engine::CanvasScaler>();
    for (int i = 0; i < 25; ++i) {
      // Runs on across the canvases, 0 to 99, so the panels fill one grid of ten columns and ten
      // rows instead of overlapping: the first panel of the second canvas has index 25 and sits at
      // column 5, row 2, which is (540, 192).
      const int index = c * 25 + i;
      Engine::GameObject* panel = scenes.CreateGameObject("Panel", canvasObject);
      auto* rect = panel->AddComponent<Engine::RectTransform>();
      rect->SetAnchorMin({0, 0});
      rect->SetAnchorMax({0, 0});
      rect->SetPivot({0, 0});
      rect->SetSizeDelta({100, 80});
      rect->SetAnchoredPosition({static_cast<float>(index % 10) * 108.0f, static_cast<float>(index / 10) * 96.0f});
      panel->AddComponent<Engine::Image>()->SetSprite(Engine::UiSprite{"UI/Panel", "Art/UI/PanelBackground.svg"});
      Engine::GameObject* label = scenes.CreateGameObject("Label", panel);
      auto* labelRect = label->AddComponent<Engine::RectTransform>();
      // Anchored to opposite corners of the panel, so with a zero size delta the label takes the
      // panel's size.
      labelRect->SetAnchorMin({0, 0});
      labelRect->SetAnchorMax({1, 1});
      labelRect->SetSizeDelta({0, 0});
      auto* text = label->AddComponent<Engine::Text>();
      text->SetText(index % 2 == 0 ? "Gold <b>12,345</b>" : "<color=#ffcc00>Lv 7</color>");
      text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    }
  }
}

// The draw list of a busy board: 1,000 sprite renderers over two sorting layers and a spread of
// orders (some turned, scaled, flipped or with material floats) and 200 UI elements.
void BuildDrawList(benchmark::State& state) {
  Engine::Screen::Reset();
  Engine::SortingLayers::SetLayers({"Default", "Board", "Units"});
  Engine::ManualClock clock;
  Engine::FrameLoop loop(clock);
  {
    Engine::SceneManager scenes(loop);
    Engine::GameObject* cameraObject = scenes.CreateGameObject("Main Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Engine::Camera>();

    const std::vector<std::shared_ptr<Engine::Sprite>> sprites = {
        Engine::Sprite::Make("Art/Units/Knight.svg", {1, 1}, {0.5f, 0}),
        Engine::Sprite::Make("Art/Units/Archer.svg", {1, 1.2f}, {0.5f, 0}),
        Engine::Sprite::Make("Art/Board/Cell.svg", {1, 1}),
    };
    for (int i = 0; i < 1000; ++i) {
      Engine::GameObject* object = scenes.CreateGameObject("Sprite");
      // A grid of 25 columns and 40 rows, with x from -2.5 to 2.3 and y from -5 to 4.75.
      object->transform().SetPosition({static_cast<float>(i % 25) * 0.2f - 2.5f, static_cast<float>(i / 25) * 0.25f - 5.0f, 0});
      if (i % 7 == 0) object->transform().SetRotation(Engine::Quaternion::Euler(0, 0, static_cast<float>(i % 360)));
      if (i % 5 == 0) object->transform().SetLocalScale({1.5f, 1.5f, 1});
      auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
      renderer->SetSprite(sprites[static_cast<size_t>(i) % sprites.size()]);
      // The same remainder picks the sprite above, so the cell sprite is always on Board and the
      // two unit sprites on Units. As 9 is a multiple of 3, Board gets only the orders 2, 5 and 8.
      renderer->SetSortingLayerName(i % 3 == 2 ? "Board" : "Units");
      renderer->SetSortingOrder(i % 9);
      renderer->SetFlipX(i % 2 == 0);
      if (i % 10 == 0) renderer->SetFloat("_OffsetX", 0.1f);
    }
    BuildHud(scenes);

    // Warm: the list, the walk's stacks and the labels' kept runs reach their size first.
    for (int i = 0; i < 3; ++i) Engine::RenderWorld::Current().BuildFrame();
    size_t commands = 0;
    // Read after the set-up and the warm frames, so their allocations stay out of the figure.
    const long allocationsBefore = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
      const Engine::DrawList& list = Engine::RenderWorld::Current().BuildFrame();
      commands = list.size();
      benchmark::DoNotOptimize(list.Commands().data());
    }
    const long made = allocations.load(std::memory_order_relaxed) - allocationsBefore;
    state.counters["commands"] = static_cast<double>(commands);
    // An average, so rare growth shows as a fraction: 500 allocations over 1,000 frames give 0.5.
    // The lower bound of 1 prevents a division by zero if no iteration ran.
    state.counters["allocations_per_frame"] =
        static_cast<double>(made) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  }
  // Comes after the inner scope, so the scene and its renderers are gone before the layers they
  // name are reset.
  Engine::SortingLayers::Reset();
}
BENCHMARK(BuildDrawList)->Unit(benchmark::kMicrosecond);

// A pointer over the same HUD, unchanged: each canvas's raycaster asked at a spread of points,
// as the event system asks them for a press or a drag, into a list it keeps from call to call.
void RaycastHud(benchmark::State& state) {
  Engine::Screen::Reset();
  Engine::ManualClock clock;
  Engine::FrameLoop loop(clock);
  {
    Engine::SceneManager scenes(loop);
    BuildHud(scenes);
    // The raycasters are added here and not in BuildHud, so the draw-list benchmark runs on a HUD
    // without them.
    for (Engine::Canvas* canvas : scenes.FindObjectsOfType<Engine::Canvas>()) {
      canvas->gameObject().AddComponent<Engine::GraphicRaycaster>();
    }
    std::vector<Engine::PointerEventData> points;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        Engine::PointerEventData point;
        point.position = {40.0f + static_cast<float>(x) * 230.0f, 30.0f + static_cast<float>(y) * 110.0f};
        points.push_back(point);
      }
    }
    // Shared by all casts. Clearing keeps the capacity, so the list itself allocates again only if
    // one cast yields more than 64 results.
    std::vector<Engine::RaycastResult> results;
    results.reserve(64);
    auto castAll = [&] {
      size_t hits = 0;
      for (const Engine::PointerEventData& point : points) {
        for (const Engine::GraphicRaycaster* raycaster : Engine::GraphicRaycaster::Active()) {
          results.clear();
          raycaster->Raycast(point, results);
          hits += results.size();
        }
      }
      return hits;
    };
    // Warm: the cached component lists and the walk's stacks reach their size first.
    size_t hits = castAll();
    const long allocationsBefore = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) benchmark::DoNotOptimize(castAll());
    const long made = allocations.load(std::memory_order_relaxed) - allocationsBefore;
    // Casts in one pass, 16 points times the active raycasters, not a total over the run.
    state.counters["raycasts"] = static_cast<double>(points.size() * Engine::GraphicRaycaster::Active().size());
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["allocations_per_pass"] =
        static_cast<double>(made) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  }
}
BENCHMARK(RaycastHud)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
