/*
 * Checks which images a screen point hits and in what order, across two overlapping canvases.
 * Helpers build canvases with a raycaster and boxes with an image, and a query gathers the hits of
 * the active raycasters and ranks them by name. The single test then changes one condition at a
 * time on the same scene, so later expectations depend on the state left by earlier steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/input/PointerEventData.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/GraphicRaycaster.hpp"
#include "platform/ui/Image.hpp"
#include "tests/platform/ui/UiFixture.hpp"

using Engine::Canvas;
using Engine::GameObject;
using Engine::GraphicRaycaster;
using Engine::Image;
using Engine::RaycastResult;
using Vantorel::Testing::UiFixture;

namespace {

class GraphicRaycasting : public UiFixture {
 protected:
  static Canvas* MakeRaycastCanvas(const std::string& name, int sortingOrder) {
    Canvas* canvas = MakeCanvas(name, sortingOrder);
    canvas->gameObject().AddComponent<GraphicRaycaster>();
    return canvas;
  }
  static Image* AddImage(GameObject* parent, const std::string& name, Engine::Vector2 size,
                         Engine::Vector2 position = {}) {
    return MakeBox(parent, name, size, position)->gameObject().AddComponent<Image>();
  }

  // Every active raycaster's hits, nearest first, as the event system ranks UI hits.
  static std::vector<std::string> HitsAt(Engine::Vector2 point) {
    Engine::PointerEventData data;
    data.position = point;
    std::vector<RaycastResult> results;
    // The raycasters append to one shared list, so the hits of different canvases can be ranked
    // together below.
    for (const GraphicRaycaster* raycaster : GraphicRaycaster::Active()) {
      EXPECT_TRUE(raycaster->IsOverlay());
      raycaster->Raycast(data, results);
    }
    // Sorting order decides first and depth only breaks ties within it, so a deep element on a low
    // canvas still ranks behind a shallow one on a higher canvas.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
      return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.depth > b.depth;
    });
    std::vector<std::string> names;
    for (const auto& hit : results) names.push_back(hit.gameObject ? hit.gameObject->name() : "?");
    return names;
  }
};

}  // namespace

TEST_F(GraphicRaycasting, TheTopMostCanvasHitsFirstAndAGroupThatDoesNotBlockLetsThrough) {
  Canvas* popup = MakeRaycastCanvas("Popup", 10);
  Canvas* hud = MakeRaycastCanvas("Hud", 0);
  // Centred on the 1080 x 1920 screen, the button covers x 390..690 and y 910..1010. The 600 x 600
  // popup panel covers x 240..840 and y 660..1260, so both contain (540, 960).
  AddImage(&hud->gameObject(), "HudButton", {300, 100});
  Image* label = AddImage(&hud->gameObject(), "HudLabel", {300, 100});
  label->SetRaycastTarget(false);
  Image* panel = AddImage(&popup->gameObject(), "PopupPanel", {600, 600});
  AddImage(&panel->gameObject(), "PopupClose", {50, 50}, {200, 200});

  EXPECT_EQ(HitsAt({540, 960}), (std::vector<std::string>{"PopupPanel", "HudButton"}));
  EXPECT_EQ(HitsAt({740, 1160}), (std::vector<std::string>{"PopupClose", "PopupPanel"})) << "later drawn is nearer";
  EXPECT_EQ(HitsAt({100, 100}), std::vector<std::string>{}) << "nothing there";
  EXPECT_EQ(HitsAt({540 + 150, 960}), (std::vector<std::string>{"PopupPanel"})) << "the right edge is outside";

  // A canvas inside the popup that does not override the sorting is part of it: one hit, not two.
  Canvas* inner = MakeBox(&panel->gameObject(), "Inner", {100, 100}, {-200, -200})->gameObject().AddComponent<Canvas>();
  inner->gameObject().AddComponent<GraphicRaycaster>();
  AddImage(&inner->gameObject(), "InnerIcon", {100, 100});
  // The inner canvas is centred at (540 - 200, 960 - 200) = (340, 760). It has a raycaster of its
  // own, so the icon would appear twice if the popup's raycaster reported it as well.
  EXPECT_EQ(HitsAt({340, 760}), (std::vector<std::string>{"InnerIcon", "PopupPanel"}));

  auto* group = panel->gameObject().AddComponent<Engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(HitsAt({540, 960}), (std::vector<std::string>{"HudButton"}));
  EXPECT_EQ(HitsAt({740, 1160}), std::vector<std::string>{}) << "the group's children are let through too";

  // Blocking is restored first, so that the disabled canvas is the only reason left for the popup
  // to take no hits.
  group->SetBlocksRaycasts(true);
  popup->SetEnabled(false);
  EXPECT_EQ(HitsAt({540, 960}), (std::vector<std::string>{"HudButton"})) << "a disabled canvas takes no hits";
  // Deactivating the popup object also takes out the inner canvas's raycaster below it, which
  // leaves the one on the HUD.
  popup->gameObject().SetActive(false);
  EXPECT_EQ(GraphicRaycaster::Active().size(), 1u) << "only active raycasters are listed";
}
