// The presentation model end to end: what the game's start-up builds (event system through the
// main camera, render world in the render phase) with real cameras, colliders and canvases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/input/EventSystem.hpp"
#include "platform/input/PhysicsRaycaster.hpp"
#include "platform/input/PointerEventData.hpp"
#include "platform/input/PointerHandlers.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/GraphicRaycaster.hpp"
#include "platform/ui/Image.hpp"
#include "tests/platform/ui/UiFixture.hpp"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Records what a board unit's drag controller would be told.
class GestureRecorder final : public Engine::Behaviour,
                              public Engine::IPointerDownHandler,
                              public Engine::IDragHandler,
                              public Engine::IPointerUpHandler {
 public:
  void OnPointerDown(Engine::PointerEventData& data) override { Record("down", data); }
  void OnDrag(Engine::PointerEventData& data) override { Record("drag", data); }
  void OnPointerUp(Engine::PointerEventData& data) override { Record("up", data); }

  // The three lists grow together, one entry per callback, so the same index in each describes the
  // same event.
  std::vector<std::string> events;
  std::vector<int> pointerIds;
  std::vector<Engine::Camera*> cameras;

 private:
  void Record(const char* what, const Engine::PointerEventData& data) {
    events.emplace_back(what);
    pointerIds.push_back(data.pointerId);
    cameras.push_back(data.pressEventCamera);
  }
};

class PresentationFlow : public Vantorel::Testing::UiFixture {
 protected:
  PresentationFlow() { Engine::Screen::SetResolution(1080, 1920); }
  // The screen and the sorting layers are process-wide, so both are put back here or the next test
  // would inherit them.
  ~PresentationFlow() override {
    Engine::SortingLayers::Reset();
    Engine::Screen::Reset();
  }

  void Step() { host_.StepFrame(); }

  // The camera sits 10 units in front of the z = 0 plane that holds the board unit. Its raycaster
  // is limited to the BoardUnit layer, so a target must be put on that same layer or a press
  // passes it by. The pointer is returned so a test can compare it with the camera an event
  // reports.
  Engine::Camera* MakeCamera() {
    GameObject* object = host_.Scenes().CreateGameObject("Main Camera");
    object->transform().SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<Engine::Camera>();
    object->AddComponent<Engine::PhysicsRaycaster>()->SetEventMask(Engine::LayerMask::GetMask("BoardUnit"));
    return camera;
  }

  // The listener copies name, because the parameter may refer to a temporary made from a literal
  // that is gone before the click. It holds clicks by reference, so the caller's list must outlive
  // the taps.
  Engine::Button* MakeButton(Engine::Canvas* canvas, const std::string& name, std::vector<std::string>& clicks) {
    auto* rect = MakeBox(&canvas->gameObject(), name, {400, 200});
    rect->gameObject().AddComponent<Engine::Image>();
    auto* button = rect->gameObject().AddComponent<Engine::Button>();
    button->onClick().AddListener([&clicks, name] { clicks.push_back(name); });
    return button;
  }

  // Press and release share one pointer id and are both issued before the single step, so a whole
  // click must come out of one frame.
  void Tap(Vector2 point) {
    host_.Events().Press(-1, point);
    host_.Events().Release(-1, point);
    Step();
  }
};

}  // namespace

TEST_F(PresentationFlow, AClickReachesOnlyTheTopMostButtonAndNothingThroughABlockingGroup) {
  std::vector<std::string> clicks;
  Engine::Canvas* hud = MakeCanvas("Hud", 0);
  hud->gameObject().AddComponent<Engine::GraphicRaycaster>();
  Engine::Canvas* popup = MakeCanvas("Popup", 10);
  popup->gameObject().AddComponent<Engine::GraphicRaycaster>();
  MakeButton(hud, "HudButton", clicks);
  // Both buttons have the same size and lie under the tapped screen centre, so the canvas order,
  // 10 over 0, decides which gets the click.
  Engine::Button* popupButton = MakeButton(popup, "PopupButton", clicks);
  Step();

  Tap({540, 960});
  EXPECT_EQ(clicks, std::vector<std::string>{"PopupButton"});

  // A popup's group that blocks raycasts but takes no input: the tap stops there.
  auto* group = popupButton->gameObject().AddComponent<Engine::CanvasGroup>();
  group->SetInteractable(false);
  group->SetBlocksRaycasts(true);
  clicks.clear();
  Tap({540, 960});
  EXPECT_TRUE(clicks.empty());

  // Once it no longer blocks, the button below is reached.
  group->SetBlocksRaycasts(false);
  // The group is still not interactable here; the blocking flag alone lets the tap fall through to
  // the HUD.
  Tap({540, 960});
  EXPECT_EQ(clicks, std::vector<std::string>{"HudButton"});
}

TEST_F(PresentationFlow, APressOnABoardUnitGoesThroughTheMainCameraWithThePointerIdAndThatCamera) {
  Engine::Camera* camera = MakeCamera();
  GameObject* unit = host_.Scenes().CreateGameObject("Unit");
  unit->SetLayer(Engine::LayerMask::NameToLayer("BoardUnit"));
  unit->transform().SetPosition({1, 2, 0});
  unit->AddComponent<Engine::BoxCollider>()->SetSize({1, 1});
  auto* recorder = unit->AddComponent<GestureRecorder>();
  Step();

  // A frame follows each input, so press, move and release are handled in three separate frames.
  host_.Events().PressAtWorld(0, {1, 2, 0});
  Step();
  host_.Events().MoveAtWorld(0, {1.5f, 2, 0});
  Step();
  host_.Events().ReleaseAtWorld(0, {1.5f, 2, 0});
  Step();

  EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "drag", "up"}));
  EXPECT_EQ(recorder->pointerIds, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(recorder->cameras, (std::vector<Engine::Camera*>{camera, camera, camera}));

  // Beside the unit, nothing is pressed.
  recorder->events.clear();
  host_.Events().PressAtWorld(0, {3, 2, 0});
  host_.Events().ReleaseAtWorld(0, {3, 2, 0});
  Step();
  // Only events was cleared, so pointerIds and cameras still hold the three entries of the drag
  // above.
  EXPECT_TRUE(recorder->events.empty());
}

TEST_F(PresentationFlow, TheFramesDrawListHoldsSortingLayersThenOrdersThenCanvases) {
  Engine::SortingLayers::SetLayers({"Default", "Board", "Units"});
  MakeCamera();
  auto sprite = Engine::Sprite::Make("Art/Board/Cell.svg", {1, 1});
  struct Placed {
    const char* name;
    const char* layer;
    int order;
  };
  // Creation order differs from the expected draw order, and all four share one sprite, so layer
  // and order must sort them. Floor has the highest order, 9, yet comes first because Default is
  // the first layer in SetLayers.
  for (const Placed& placed : {Placed{"UnitB", "Units", 2}, Placed{"Cell", "Board", 5}, Placed{"UnitA", "Units", 1},
                               Placed{"Floor", "Default", 9}}) {
    auto* renderer = host_.Scenes().CreateGameObject(placed.name)->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingLayerName(placed.layer);
    renderer->SetSortingOrder(placed.order);
  }
  // TopCanvas is created first but has the higher order, so it must move behind LowCanvas.
  // LowCanvas, at -5, is below every sprite's order and still follows them all: canvases are not
  // mixed in with sprites by order.
  Engine::Canvas* top = MakeCanvas("TopCanvas", 5);
  MakeBox(&top->gameObject(), "TopImage", {10, 10})->gameObject().AddComponent<Engine::Image>();
  Engine::Canvas* low = MakeCanvas("LowCanvas", -5);
  MakeBox(&low->gameObject(), "LowImage", {10, 10})->gameObject().AddComponent<Engine::Image>();
  Step();

  std::vector<std::string> drawn;
  for (const auto& command : Engine::RenderWorld::Current().LastFrame().Commands()) {
    // A command without a component as its source gives a null cast and the name "?", so a stray
    // command fails the comparison instead of crashing the loop.
    const auto* component = dynamic_cast<const Engine::Component*>(command.source);
    drawn.push_back(component ? component->gameObject().name() : "?");
  }
  EXPECT_EQ(drawn, (std::vector<std::string>{"Floor", "Cell", "UnitA", "UnitB", "LowImage", "TopImage"}));
}
