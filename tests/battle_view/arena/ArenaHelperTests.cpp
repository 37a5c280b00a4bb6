#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle_view/arena/SortingLayer.hpp"
#include "battle_view/arena/SpriteListTinting.hpp"
#include "battle_view/board/GridFadeController.hpp"
#include "battle_view/hud/ProgressionTrackVisuals.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Slider.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing::Arena {
namespace {

class ArenaHelperTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.1;
  EngineHost host;
};

TEST_F(ArenaHelperTest, AFadeOutDuringAFadeInStartsFromFullyOpaque) {
  auto* object = Engine::GameObject::Create("Grid");
  auto* renderer = object->AddComponent<Engine::TilemapRenderer>();
  renderer->SetMaterialColor({0.2f, 0.4f, 0.6f, 1.0f});
  object->SetActive(false);
  auto* fade = object->AddComponent<GridFadeController>();
  fade->tilemapRenderers.emplace_back(renderer);
  object->SetActive(true);  // enabling fades in

  host.StepFrames(4, kStep);  // alpha 0, 0.1, 0.2, 0.3
  EXPECT_NEAR(renderer->materialColor().a, 0.3f, 1e-4);
  fade->FadeOut();
  host.StepFrame(kStep);
  EXPECT_NEAR(renderer->materialColor().a, 1.0f, 1e-4);
  host.StepFrames(12, kStep);
  EXPECT_FLOAT_EQ(renderer->materialColor().a, 0.0f);
  EXPECT_FLOAT_EQ(renderer->materialColor().b, 0.6f);  // the colour itself stays
}

TEST_F(ArenaHelperTest, CanvasesStackByBandAndAboveTheirParentCanvas) {
  auto* popup = Engine::GameObject::Create("Popup");
  auto* popupCanvas = popup->AddComponent<Engine::Canvas>();
  popupCanvas->SetSortingOrder(3);
  popup->SetActive(false);
  popup->AddComponent<SortingLayer>()->layer = Constants::Sorting::Popup;
  popup->SetActive(true);
  EXPECT_TRUE(popupCanvas->overrideSorting());
  EXPECT_EQ(popupCanvas->sortingOrder(), 203);

  auto* inner = Engine::GameObject::Create("Inner", Engine::GameObject::Create("Holder", popup));
  auto* innerCanvas = inner->AddComponent<Engine::Canvas>();
  innerCanvas->SetSortingOrder(2);
  inner->AddComponent<SortingOrderObject>();
  auto* loose = Engine::GameObject::Create("Loose");
  auto* looseCanvas = loose->AddComponent<Engine::Canvas>();
  looseCanvas->SetSortingOrder(7);
  loose->AddComponent<SortingOrderObject>();
  host.StepFrame();
  EXPECT_EQ(innerCanvas->sortingOrder(), 205);
  EXPECT_EQ(looseCanvas->sortingOrder(), 7);  // no canvas above: unchanged
}

std::shared_ptr<Engine::ObjectTemplate> Marker(const std::string& name) {
  auto marker = std::make_shared<Engine::ObjectTemplate>();
  marker->Deserialize(Engine::FieldReader(nlohmann::json{{"root", {{"name", name}}}}, nullptr, name));
  return marker;
}

TEST_F(ArenaHelperTest, TheTrackPlacesItsMarkersAndEasesTowardsAValueInRange) {
  auto make = [&](int levels) {
    auto* object = Engine::GameObject::Create("Track");
    object->AddComponent<Engine::Slider>();
    auto* track = object->AddComponent<ProgressionTrackVisuals>();
    track->totalLevels = levels;
    track->unitTemplate = Marker("Unit");
    track->playerTemplate = Marker("Player");
    track->lastUnitTemplate = Marker("Last");
    track->unitHolder = &Engine::GameObject::Create("Holder", object)->transform();
    return track;
  };
  auto* single = make(1);
  auto* track = make(4);
  host.StepFrame(kStep);
  auto names = [](ProgressionTrackVisuals* t) {
    std::string joined;
    Engine::GameObject& holder = t->unitHolder->gameObject();
    for (int i = 0; i < holder.childCount(); ++i) joined += holder.GetChild(i)->name() + " ";
    return joined;
  };
  EXPECT_EQ(names(single), "Player ");
  EXPECT_EQ(names(track), "Player Unit Unit Last ");

  track->SetSliderValue(5);
  track->SetSliderValue(-1);
  EXPECT_EQ(track->TargetValue(), 0.0f);
  track->SetSliderValue(4);
  auto* slider = track->gameObject().GetComponent<Engine::Slider>();
  host.StepFrame(0.25);  // a quarter of the gap per quarter second of a one-second transition
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  host.StepFrame(0.25);
  EXPECT_FLOAT_EQ(slider->value(), 1.75f);
  host.StepFrames(200, 0.1);
  EXPECT_GT(slider->value(), 3.99f);
}

TEST_F(ArenaHelperTest, EachTintableTakesItsOwnLayersColour) {
  auto config = std::make_shared<GameplayColorTintConfig>();
  config->Deserialize(Engine::FieldReader(
      nlohmann::json{{"Ground", {255, 0, 0, 255}}, {"Ground_Secondary", {0, 255, 0, 255}}, {"Walls_Main", {0, 0, 255, 51}}},
      nullptr, "tint"));
  auto* arena = Engine::GameObject::Create("Arena");
  auto* tinting = arena->AddComponent<SpriteListTinting>();
  tinting->ConfigAsset = config;
  auto sprite = [&](const char* name, SpriteTintingLayer layer) {
    auto* object = Engine::GameObject::Create(name, arena);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    auto* tintable = object->AddComponent<TintableSprite>();
    tintable->_assetToTint = renderer;
    tintable->LayerToTint = layer;
    return renderer;
  };
  auto* ground = sprite("Ground", Constants::SpriteTintingLayer::Ground);
  auto* path = sprite("Path", Constants::SpriteTintingLayer::Ground_Secondary);
  auto* wall = sprite("Wall", Constants::SpriteTintingLayer::Walls_Main);
  tinting->UpdateTints();
  EXPECT_EQ(ground->color(), (Engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(path->color(), (Engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(wall->color(), (Engine::Color{0, 0, 1, 0.2f}));
}

}  // namespace
}  // namespace Vantorel::Testing::Arena
