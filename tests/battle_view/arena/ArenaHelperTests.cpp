/*
 * Checks two helpers of the arena view on live game objects: the sorting components that place a
 * canvas relative to its band or to a canvas above it, and the tinting component that colours
 * sprites by layer. Each test builds its own small hierarchy under a fresh engine host, triggers
 * the helper and reads the result back from the canvas or renderer.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "battle_view/arena/SortingLayer.hpp"
#include "battle_view/arena/SpriteListTinting.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing::Arena {
namespace {

class ArenaHelperTest : public ::testing::Test {
 protected:
  EngineHost host;
};

TEST_F(ArenaHelperTest, CanvasesStackByBandAndAboveTheirParentCanvas) {
  auto* popup = Engine::GameObject::Create("Popup");
  auto* popupCanvas = popup->AddComponent<Engine::Canvas>();
  popupCanvas->SetSortingOrder(3);
  // The object is off while the component is added, so the layer is already set when the popup
  // becomes active again.
  popup->SetActive(false);
  popup->AddComponent<SortingLayer>()->layer = Constants::Sorting::Popup;
  popup->SetActive(true);
  EXPECT_TRUE(popupCanvas->overrideSorting());
  // The canvas keeps its own order within the band: 200 for Popup plus 3 gives 203.
  EXPECT_EQ(popupCanvas->sortingOrder(), 203);

  // "Holder" has no canvas, so the search for a parent canvas has to go further up than the direct
  // parent.
  auto* inner = Engine::GameObject::Create("Inner", Engine::GameObject::Create("Holder", popup));
  auto* innerCanvas = inner->AddComponent<Engine::Canvas>();
  innerCanvas->SetSortingOrder(2);
  inner->AddComponent<SortingOrderObject>();
  auto* loose = Engine::GameObject::Create("Loose");
  auto* looseCanvas = loose->AddComponent<Engine::Canvas>();
  looseCanvas->SetSortingOrder(7);
  loose->AddComponent<SortingOrderObject>();
  // The order of both SortingOrderObjects is read after a frame has run, unlike the popup's above.
  host.StepFrame();
  // The popup's final 203 plus the inner canvas's own 2, so the popup must have its order first.
  EXPECT_EQ(innerCanvas->sortingOrder(), 205);
  EXPECT_EQ(looseCanvas->sortingOrder(), 7);  // no canvas above: unchanged
}

TEST_F(ArenaHelperTest, EachTintableTakesItsOwnLayersColour) {
  auto config = std::make_shared<GameplayColorTintConfig>();
  // Channels are written as 0 to 255 and come out as 0 to 1: the wall's alpha of 51 is 51 / 255 =
  // 0.2.
  config->Deserialize(Engine::FieldReader(
      nlohmann::json{{"Ground", {255, 0, 0, 255}}, {"Ground_Secondary", {0, 255, 0, 255}}, {"Walls_Main", {0, 0, 255, 51}}},
      nullptr, "tint"));
  auto* arena = Engine::GameObject::Create("Arena");
  auto* tinting = arena->AddComponent<SpriteListTinting>();
  tinting->ConfigAsset = config;
  // The sprites are not handed to the tinting component; they are just children of the object it
  // sits on.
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
