/*
 * Follows a shadow's skew offset from the component that holds it, through the sprite renderer's
 * material floats, to the draw command and the corners of the quad. One test sets offset and
 * renderer by code and inspects a rendered frame; the other lets a content template supply both
 * and checks the renderer after instantiation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "battle_view/arena/SkewSpritePropertyBlock.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/render/QuadSkew.hpp"
#include "platform/render/Sprite.hpp"
#include "tests/platform/render/RenderTestScene.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using Vantorel::SkewSpritePropertyBlock;
using Floats = Engine::MaterialFloats;

// Adds nothing to the render fixture; it gives these tests a suite name of their own.
class SkewSpritePropertyBlockTest : public Vantorel::Testing::Render::RenderTest {};

TEST_F(SkewSpritePropertyBlockTest, TheOffsetReachesTheShadowsDrawCommandAndSkewsItsQuad) {
  auto* shadow = Engine::GameObject::Create("Shadow");
  auto* renderer = shadow->AddComponent<Engine::SpriteRenderer>();
  renderer->SetSprite(Engine::Sprite::Make("Art/Shadow.svg", {1, 1}, {0.5f, 0}));
  auto* skew = shadow->AddComponent<SkewSpritePropertyBlock>();
  // No renderer yet: nothing is written.
  skew->SetOffset({0.5f, -0.5f});
  EXPECT_EQ(renderer->GetFloat("_OffsetX"), 0);
  // The offset set earlier was kept by the component, and assigning the renderer writes it out
  // without a second SetOffset.
  skew->SetRenderer(renderer);

  const auto commands = Vantorel::Testing::Render::CommandsOf(Frame(), renderer);
  // An assertion that stops the test, because the lines below index the first command.
  ASSERT_EQ(commands.size(), 1U);
  EXPECT_EQ(commands[0]->materialFloats, (Floats{{"_OffsetX", 0.5f}, {"_OffsetY", -0.5f}}));
  // 96 pixels a unit: the top edge slides 48 pixels right and comes 48 pixels down.
  const auto skewed = Engine::SkewedCorners(*commands[0]);
  // 0.5 units times 96 pixels is 48 on each axis, and the sign of the offset is kept.
  EXPECT_NEAR(skewed[3].x - commands[0]->corners[3].x, 48, 0.01);
  EXPECT_NEAR(skewed[3].y - commands[0]->corners[3].y, -48, 0.01);
  // The bottom edge stays put, so the quad leans and does not shift as a whole.
  EXPECT_EQ(skewed[0], commands[0]->corners[0]);

  // With a renderer in place a new offset is written at once, and a zero has to replace the former
  // -0.5 too.
  skew->SetOffset({-1, 0});
  EXPECT_FLOAT_EQ(renderer->GetFloat("_OffsetX"), -1);
  EXPECT_FLOAT_EQ(renderer->GetFloat("_OffsetY"), 0);
}

TEST(SkewSpritePropertyBlockContent, ATemplateThatPlacesItSkewsItsShadowOnceInstantiated) {
  Vantorel::Testing::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "Templates");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // host starts over the folder. "rend" refers to the root object through its id 1.
  std::ofstream(folder.Path() / "Templates/Shadow.json") << R"({"$type": "ObjectTemplate", "address": "Shadow", "root": {
    "name": "Shadow", "id": 1, "components": [
      {"$type": "SpriteRenderer"},
      {"$type": "SkewSpritePropertyBlock", "rend": {"$id": 1}, "Offset": [0.6, -0.4]}]}})";
  Vantorel::Testing::EngineHost host(folder.Path());
  auto shadow = std::dynamic_pointer_cast<Engine::ObjectTemplate>(host.Content().LoadByAddress("Shadow"));
  ASSERT_TRUE(shadow);
  // Neither SetRenderer nor SetOffset is called here: the floats can come just from the template's
  // "rend" and "Offset" fields.
  auto* renderer = shadow->Instantiate()->GetComponent<Engine::SpriteRenderer>();
  ASSERT_TRUE(renderer);
  EXPECT_FLOAT_EQ(renderer->GetFloat("_OffsetX"), 0.6f);
  EXPECT_FLOAT_EQ(renderer->GetFloat("_OffsetY"), -0.4f);
}

}  // namespace
