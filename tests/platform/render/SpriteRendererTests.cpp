/*
 * Checks the draw commands a sprite renderer puts into a frame: where the quad's corners land in
 * pixels, which colour, uv and material floats it carries, and when it draws nothing. The tests
 * build a scene in the RenderTest fixture, change the renderer or its object, then call Frame()
 * and pick out that renderer's commands with CommandsOf(). Pixel y grows upward, and corners are
 * listed as the image's lower left, lower right, upper right and upper left. At 540 x 960 the view
 * is 10 units high, so a unit is 96 pixels and the world origin sits at pixel (270, 480).
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/core/Quaternion.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/platform/render/RenderTestScene.hpp"

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Screen;
using Engine::Sprite;
using Engine::SpriteRenderer;
using Engine::Vector2;
using Vantorel::Testing::Render::CommandsOf;
using Vantorel::Testing::Render::CornersNear;
using Vantorel::Testing::Render::RenderTest;

namespace {

// The position is in world space even when a parent is given, as it is set on the object after
// parenting. A null sprite is allowed and gives a renderer that draws nothing.
SpriteRenderer* MakeRenderer(std::shared_ptr<Sprite> sprite, Engine::Vector3 position, GameObject* parent = nullptr) {
  GameObject* object = GameObject::Create("Sprite", parent);
  object->transform().SetPosition(position);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->SetSprite(std::move(sprite));
  return renderer;
}

}  // namespace

TEST_F(RenderTest, SpriteCornersFollowTheObjectThroughTheCameraAndTheWindowSize) {
  auto* renderer = MakeRenderer(Sprite::Make("Art/Unit.svg", {1, 1}), {1, 2, 0});
  auto commands = CommandsOf(Frame(), renderer);
  ASSERT_EQ(commands.size(), 1U);
  EXPECT_EQ(commands[0]->kind, Engine::DrawKind::Quad);
  EXPECT_EQ(commands[0]->image, "Art/Unit.svg");
  // The sprite is centred on (1, 2), so its left edge is at 0.5 and its lower edge at 1.5: 270 +
  // 0.5 x 96 = 318 and 480 + 1.5 x 96 = 624. One unit further gives 414 and 720.
  EXPECT_TRUE(CornersNear(*commands[0], {Vector2{318, 624}, Vector2{414, 624}, Vector2{414, 720}, Vector2{318, 720}}));

  // A landscape window keeps 5 units above and below the centre: 54 pixels a unit.
  Screen::SetResolution(960, 540);
  commands = CommandsOf(Frame(), renderer);
  ASSERT_EQ(commands.size(), 1U);
  // The origin is now pixel (480, 270), so 480 + 0.5 x 54 = 507 and 270 + 1.5 x 54 = 351.
  EXPECT_TRUE(CornersNear(*commands[0], {Vector2{507, 351}, Vector2{561, 351}, Vector2{561, 405}, Vector2{507, 405}}));
}

TEST_F(RenderTest, SpriteCornersAreTurnedAndScaledThroughTheParents) {
  GameObject* board = GameObject::Create("Board");
  board->transform().SetPosition({1, 2, 0});
  // The child gets the same world position as its parent, so it is centred at (1, 2) and not at
  // (2, 4).
  auto* renderer = MakeRenderer(Sprite::Make("Art/Unit.svg", {1, 1}), {1, 2, 0}, board);
  renderer->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
  // The scale applies before the turn, so the doubled width ends up vertical and the quad is 96
  // pixels wide and 192 high. The lower-left corner goes from (-1, -0.5) to (0.5, -1) about the
  // centre at pixel (366, 672), which gives (414, 576).
  renderer->transform().SetLocalScale({2, 1, 1});
  auto commands = CommandsOf(Frame(), renderer);
  ASSERT_EQ(commands.size(), 1U);
  // The image's lower-left corner turns a quarter to the lower right of the unit.
  EXPECT_TRUE(CornersNear(*commands[0], {Vector2{414, 576}, Vector2{414, 768}, Vector2{318, 768}, Vector2{318, 576}}));
}

TEST_F(RenderTest, FlipsMirrorTheQuadAboutThePivot) {
  struct Case {
    bool flipX;
    bool flipY;
    std::array<Vector2, 4> corners;
  };
  // A 2 × 1 sprite standing on its lower-left corner at the origin (pixel 270, 480).
  const Case cases[] = {
      {false, false, {Vector2{270, 480}, Vector2{462, 480}, Vector2{462, 576}, Vector2{270, 576}}},
      {true, false, {Vector2{270, 480}, Vector2{78, 480}, Vector2{78, 576}, Vector2{270, 576}}},
      {false, true, {Vector2{270, 480}, Vector2{462, 480}, Vector2{462, 384}, Vector2{270, 384}}},
      {true, true, {Vector2{270, 480}, Vector2{78, 480}, Vector2{78, 384}, Vector2{270, 384}}},
  };
  // With the pivot in the corner, a flip moves the quad to the other side of the origin: flipX
  // takes the far edge from 270 + 192 = 462 to 270 - 192 = 78. Corners keep their places in the
  // list, so the first one stays at (270, 480).
  auto* renderer = MakeRenderer(Sprite::Make("Art/Banner.png", {2, 1}, {0, 0}), {0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "flipX " << c.flipX << ", flipY " << c.flipY);
    // Both flips are set in each pass because the cases share one renderer, and a flip would
    // otherwise carry over.
    renderer->SetFlipX(c.flipX);
    renderer->SetFlipY(c.flipY);
    auto commands = CommandsOf(Frame(), renderer);
    ASSERT_EQ(commands.size(), 1U);
    EXPECT_TRUE(CornersNear(*commands[0], c.corners));
  }
}

TEST_F(RenderTest, ColourUvAndMaterialFloatsAreCarriedOnTheCommand) {
  auto* renderer = MakeRenderer(Sprite::Make("Art/Sheet.png", {1, 1}, {0.5f, 0.5f}, {0.25f, 0.5f, 0.25f, 0.5f}), {0, 0, 0});
  renderer->SetColor({1, 0.5f, 0.25f, 0.75f});
  renderer->SetFloat("_OffsetX", 0.25f);
  renderer->SetFloat("_OffsetY", -1);
  // Setting a name again replaces its value, so the command must hold one _OffsetY and not two.
  renderer->SetFloat("_OffsetY", 0.5f);
  EXPECT_FLOAT_EQ(renderer->GetFloat("_OffsetY"), 0.5f);
  EXPECT_FLOAT_EQ(renderer->GetFloat("_Unset"), 0.0f);

  auto commands = CommandsOf(Frame(), renderer);
  ASSERT_EQ(commands.size(), 1U);
  EXPECT_EQ(commands[0]->color, (Engine::Color{1, 0.5f, 0.25f, 0.75f}));
  EXPECT_EQ(commands[0]->uv, (Engine::Rect{0.25f, 0.5f, 0.25f, 0.5f}));
  EXPECT_EQ(commands[0]->materialFloats, (Engine::MaterialFloats{{"_OffsetX", 0.25f}, {"_OffsetY", 0.5f}}));
}

TEST_F(RenderTest, AMaterialFloatBeyondTheCommandsRoomIsRefusedWithAnErrorAndTheOthersStay) {
  Engine::ScopedLogCapture log;
  auto* renderer = MakeRenderer(Sprite::Make("Art/Sheet.png", {1, 1}), {0, 0, 0});
  const char* names[] = {"_D", "_B", "_A", "_C"};
  // Fills the room with values by position, from _D = 1 to _C = 4. The names array needs at least
  // kCapacity entries, or the loop would read past its end.
  for (size_t i = 0; i < Engine::MaterialFloats::kCapacity; ++i) renderer->SetFloat(names[i], static_cast<float>(i + 1));
  renderer->SetFloat("_E", 9);
  renderer->SetFloat("_B", 5);  // a name it holds can still change
  // A refused float reads back as 0, the same as a name that was never set.
  EXPECT_EQ(renderer->GetFloat("_E"), 0);
  EXPECT_EQ(log->Count(Engine::LogType::Error), 1U);
  EXPECT_TRUE(log->Contains("SpriteRenderer of 'Sprite' already has 4 material floats; '_E' is not set"));
  auto commands = CommandsOf(Frame(), renderer);
  ASSERT_EQ(commands.size(), 1U);
  // Sorted by name, as the property block lists them.
  EXPECT_EQ(commands[0]->materialFloats, (Engine::MaterialFloats{{"_A", 3}, {"_B", 5}, {"_C", 4}, {"_D", 1}}));
  // Joins the names in iteration order: set as _D, _B, _A, _C, they must come out alphabetically.
  std::string order;
  for (const auto& entry : commands[0]->materialFloats) order += entry.name.str();
  EXPECT_EQ(order, "_A_B_C_D");
}

TEST_F(RenderTest, OnlyEnabledRenderersOnActiveObjectsWithASpriteAreDrawn) {
  auto* renderer = MakeRenderer(Sprite::Make("Art/Unit.svg", {1, 1}), {0, 0, 0});
  auto* empty = MakeRenderer(nullptr, {0, 0, 0});
  EXPECT_EQ(CommandsOf(Frame(), renderer).size(), 1U);
  EXPECT_TRUE(CommandsOf(Frame(), empty).empty());

  renderer->SetEnabled(false);
  EXPECT_TRUE(CommandsOf(Frame(), renderer).empty());
  renderer->SetEnabled(true);
  // The renderer itself is enabled again by now, so the inactive object alone keeps it from
  // drawing.
  renderer->gameObject().SetActive(false);
  EXPECT_TRUE(CommandsOf(Frame(), renderer).empty());
  renderer->gameObject().SetActive(true);
  EXPECT_EQ(CommandsOf(Frame(), renderer).size(), 1U);

  Engine::Object::DestroyImmediate(&renderer->gameObject());
  // The renderer pointer refers to a destroyed component now, so the whole frame is counted
  // instead of that renderer's commands. The renderer without a sprite is still in the scene and
  // adds nothing.
  EXPECT_EQ(Frame().size(), 0U);
}
