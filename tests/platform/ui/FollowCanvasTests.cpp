/*
 * Checks that a canvas tied to a world object lands on the right pixels, scales with the screen,
 * needs a camera and loads its mode from content. The fixture builds the scene once per test: a
 * camera, a unit, and below the unit a canvas with one bar. Tests move the unit or the camera,
 * then read the canvas's box and the bar's command, which must agree.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/ContentException.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/ui/Image.hpp"
#include "tests/platform/ui/UiFixture.hpp"

namespace {

using Engine::Canvas;
using Engine::GameObject;
using Engine::Rect;
using Vantorel::Testing::UiFixture;

// A world object with a canvas over it, seen by an orthographic camera at the origin: on a
// 1080 x 1920 screen with orthographic size 9.6, one world unit is 100 pixels and the world
// origin falls on the screen's centre (540, 960).
class FollowCanvas : public UiFixture {
 protected:
  FollowCanvas() {
    camera = GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    // The size is half the view's height: 19.2 units on 1920 pixels make 100 pixels a unit.
    camera->SetOrthographicSize(9.6f);
    camera->transform().SetPosition({0, 0, -10});
    unit = GameObject::Create("Unit");
    // A child of the unit, so moving the unit carries the canvas along.
    auto* object = GameObject::Create("Overhead", unit);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({160, 72});
    rect->SetPivot({0.5f, 0.0f});
    canvas = object->AddComponent<Canvas>();
    canvas->SetRenderMode(Canvas::RenderMode::FollowWorldObject);
    canvas->SetWorldOffset({0, 1, 0});
    // Stretched over the full width at the bottom edge, 14 high.
    bar = MakeElement(object, "Bar", {0, 0}, {1, 0}, {0, 14}, {0, 0}, {0.5f, 0})
              ->gameObject()
              .AddComponent<Engine::Image>();
  }

  // Builds a frame on each call and gives null when the bar is not in it, so a test has to ask
  // again after moving something.
  const Engine::DrawCommand* BarCommand() {
    for (const auto& command : Engine::RenderWorld::Current().BuildFrame().Commands()) {
      if (command.source == bar) return &command;
    }
    return nullptr;
  }

  Engine::Camera* camera = nullptr;
  GameObject* unit = nullptr;
  Canvas* canvas = nullptr;
  Engine::Image* bar = nullptr;
};

TEST_F(FollowCanvas, ItsBoxSitsAboveTheObjectAndFollowsItAndTheCamera) {
  // Pivot (bottom centre) one world unit above the object at the origin.
  EXPECT_TRUE(RectNear(canvas->pixelRect(), Rect{460, 1060, 160, 72}));
  const auto* command = BarCommand();
  ASSERT_NE(command, nullptr);
  EXPECT_NEAR(command->corners[0].x, 460, 0.01);
  EXPECT_NEAR(command->corners[0].y, 1060, 0.01);
  // The opposite corner: 460 + 160 across, and 1060 + 14 up.
  EXPECT_NEAR(command->corners[2].x, 620, 0.01);
  EXPECT_NEAR(command->corners[2].y, 1074, 0.01);

  unit->transform().SetPosition({2, -3, 0});
  // Two units right and three down: 460 + 200 and 1060 - 300.
  EXPECT_TRUE(RectNear(canvas->pixelRect(), Rect{660, 760, 160, 72}));
  command = BarCommand();
  ASSERT_NE(command, nullptr);
  EXPECT_NEAR(command->corners[0].x, 660, 0.01);
  EXPECT_NEAR(command->corners[0].y, 760, 0.01);

  // The camera makes the same move as the unit, so the box is back where it began.
  camera->transform().SetPosition({2, -3, -10});
  EXPECT_TRUE(RectNear(canvas->pixelRect(), Rect{460, 1060, 160, 72}));
}

TEST_F(FollowCanvas, ItScalesWithTheScreenLikeTheOtherCanvases) {
  canvas->gameObject().AddComponent<Engine::CanvasScaler>();
  SetScreen(540, 960);
  // Half the reference resolution: half the pixels per canvas unit, and 50 pixels a world unit.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  // The size halves to 80 x 36. The pivot is at (270, 480 + 50), and half the width to its left is
  // 230.
  EXPECT_TRUE(RectNear(canvas->pixelRect(), Rect{230, 530, 80, 36}));
}

TEST_F(FollowCanvas, WithoutAMainCameraItDrawsNothing) {
  camera->gameObject().SetActive(false);
  EXPECT_EQ(BarCommand(), nullptr);
  // The canvas drawn directly is empty too, so the rule does not depend on the render world.
  EXPECT_EQ(DrawOf(*canvas).size(), 0u);
}

TEST_F(FollowCanvas, AnUnknownRenderModeIsAContentError) {
  auto* object = GameObject::Create("Loaded");
  auto* loaded = object->AddComponent<Canvas>();
  // An unknown name has to throw; falling back to a default mode would hide the mistake in the
  // content.
  EXPECT_THROW(loaded->Deserialize(Engine::FieldReader(nlohmann::json{{"renderMode", "WorldSpace"}}, nullptr, "test")),
               Engine::ContentException);
  loaded->Deserialize(Engine::FieldReader(nlohmann::json{{"renderMode", "FollowWorldObject"}, {"worldOffset", {0, 2, 0}}},
                                          nullptr, "test"));
  EXPECT_EQ(loaded->renderMode(), Canvas::RenderMode::FollowWorldObject);
  EXPECT_FLOAT_EQ(loaded->worldOffset().y, 2.0f);
}

}  // namespace
