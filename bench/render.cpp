#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Quaternion.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {

// Stands in for a canvas element until the UI model lands: one panel quad and one label, as an
// image with a text over it draws. Swap for real images and texts when they exist.
class StandInUiElement final : public Engine::IOverlayDrawer {
 public:
  StandInUiElement(int index, int sortingOrder) : sortingOrder_(sortingOrder) {
    float x = static_cast<float>(index % 10) * 54.0f;
    float y = static_cast<float>(index / 10) * 48.0f;
    panel_.image = "Art/UI/PanelBackground.svg";
    panel_.corners = {Engine::Vector2{x, y}, Engine::Vector2{x + 50, y}, Engine::Vector2{x + 50, y + 40},
                      Engine::Vector2{x, y + 40}};
    label_.kind = Engine::DrawKind::Text;
    label_.runs = {Engine::TextRun{"Gold 12,345", Engine::Color::White(), 24.0f}};
    label_.font = "DejaVuSans";
    label_.alignment = Engine::TextAnchor::MiddleCenter;
    label_.rect = {x, y, 50, 40};
    Engine::RenderWorld::Current().Add(this);
  }
  ~StandInUiElement() override { Engine::RenderWorld::Current().Remove(this); }
  StandInUiElement(const StandInUiElement&) = delete;
  StandInUiElement& operator=(const StandInUiElement&) = delete;

  int SortingOrder() const override { return sortingOrder_; }
  void Draw(Engine::DrawList& list) const override {
    list.Add(panel_);
    list.Add(label_);
  }

 private:
  int sortingOrder_;
  Engine::DrawCommand panel_;
  Engine::DrawCommand label_;
};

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
      object->transform().SetPosition({static_cast<float>(i % 25) * 0.2f - 2.5f, static_cast<float>(i / 25) * 0.25f - 5.0f, 0});
      if (i % 7 == 0) object->transform().SetRotation(Engine::Quaternion::Euler(0, 0, static_cast<float>(i % 360)));
      if (i % 5 == 0) object->transform().SetLocalScale({1.5f, 1.5f, 1});
      auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
      renderer->SetSprite(sprites[static_cast<size_t>(i) % sprites.size()]);
      renderer->SetSortingLayerName(i % 3 == 2 ? "Board" : "Units");
      renderer->SetSortingOrder(i % 9);
      renderer->SetFlipX(i % 2 == 0);
      if (i % 10 == 0) renderer->SetFloat("_OffsetX", 0.1f);
    }
    std::vector<std::unique_ptr<StandInUiElement>> ui;
    for (int i = 0; i < 200; ++i) ui.push_back(std::make_unique<StandInUiElement>(i, (i % 4) * 100));

    size_t commands = 0;
    for (auto _ : state) {
      const Engine::DrawList& list = Engine::RenderWorld::Current().BuildFrame();
      commands = list.size();
      benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["commands"] = static_cast<double>(commands);
  }
  Engine::SortingLayers::Reset();
}
BENCHMARK(BuildDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
