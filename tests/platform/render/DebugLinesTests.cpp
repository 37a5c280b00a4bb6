// Debug lines in the frame's draw list: drawn over the world for their duration, then dropped.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/loop/Time.hpp"
#include "platform/render/DebugLines.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Sprite.hpp"
#include "tests/platform/render/RenderTestScene.hpp"

namespace {

using Engine::DebugLines;
using Engine::DrawCommand;

class DebugLinesTest : public Vantorel::Testing::Render::RenderTest {
 protected:
  DebugLinesTest() { DebugLines::Clear(); }
  ~DebugLinesTest() override { DebugLines::Clear(); }

  // The solid quads of a frame that no component drew: the debug lines.
  static std::vector<DrawCommand> LinesOf(const Engine::DrawList& list) {
    std::vector<DrawCommand> lines;
    for (const DrawCommand& command : list.Commands())
      if (!command.source && command.image.empty() && command.kind == Engine::DrawKind::Quad) lines.push_back(command);
    return lines;
  }
};

TEST_F(DebugLinesTest, ALineIsDrawnWhereTheCameraSeesItOverTheWorldInItsColour) {
  if (!DebugLines::Enabled()) GTEST_SKIP() << "a build without development tools draws no debug lines";
  auto* sprite = Engine::GameObject::Create("Unit")->AddComponent<Engine::SpriteRenderer>();
  sprite->SetSprite(Engine::Sprite::Make("Red.png", {1, 1}));
  const Engine::Color red{1, 0, 0, 1};
  DebugLines::Add({0, 0, 0}, {1, 0, 0}, red, 1.0f);
  const Engine::DrawList& list = Frame();

  ASSERT_EQ(LinesOf(list).size(), 1U);
  const DrawCommand line = LinesOf(list)[0];
  EXPECT_EQ(line.color, red);
  // 96 pixels a unit from (270, 480): from x 270 to 366, two pixels wide (a pixel past each end).
  EXPECT_NEAR(line.corners[0].x, 269, 0.01);
  EXPECT_NEAR(line.corners[1].x, 367, 0.01);
  EXPECT_NEAR(line.corners[0].y, 479, 0.01);
  EXPECT_NEAR(line.corners[3].y, 481, 0.01);
  // After the sprite: the world first, the line over it.
  EXPECT_EQ(list.Commands().front().source, sprite);
}

TEST_F(DebugLinesTest, ALineStaysForItsDurationInGameTimeAndAtLeastOneFrame) {
  if (!DebugLines::Enabled()) GTEST_SKIP() << "a build without development tools draws no debug lines";
  Frame();  // the loop's first frame starts its clock
  DebugLines::Add({0, 0, 0}, {0, 1, 0}, Engine::Color::White(), 0.09f);
  DebugLines::Add({0, 0, 0}, {1, 1, 0}, Engine::Color::White(), 0.0f);
  EXPECT_EQ(LinesOf(Frame()).size(), 2U);  // the line of no duration is seen once
  // 0.09 s covers five frames of 1/60 s; the sixth no longer shows it.
  int shown = 1;
  while (shown < 20 && !LinesOf(Frame()).empty()) ++shown;
  EXPECT_EQ(shown, 5);
  EXPECT_TRUE(DebugLines::Live().empty());

  // A paused game keeps showing what it drew.
  Engine::Time::SetTimeScale(0);
  DebugLines::Add({0, 0, 0}, {0, 1, 0}, Engine::Color::White(), 0.04f);
  host_.StepFrames(30);
  EXPECT_EQ(LinesOf(Frame()).size(), 1U);
  Engine::Time::SetTimeScale(1);
  host_.StepFrames(3);
  EXPECT_EQ(LinesOf(Frame()).size(), 0U);
}

TEST_F(DebugLinesTest, BadDurationsAreIgnoredAndLinesThatRanOutUndrawnAreDroppedAsNewOnesCome) {
  if (!DebugLines::Enabled()) GTEST_SKIP() << "a build without development tools draws no debug lines";
  DebugLines::Add({0, 0, 0}, {1, 0, 0}, Engine::Color::White(), -1.0f);
  DebugLines::Add({0, 0, 0}, {1, 0, 0}, Engine::Color::White(), std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(DebugLines::Live().empty());

  // Without a camera nothing is drawn, yet time runs out for the lines all the same.
  camera_->gameObject().SetActive(false);
  DebugLines::Add({0, 0, 0}, {1, 0, 0}, Engine::Color::White(), 0.02f);
  host_.StepFrames(3);
  DebugLines::Add({0, 0, 0}, {2, 0, 0}, Engine::Color::White(), 1.0f);
  ASSERT_EQ(DebugLines::Live().size(), 1U);
  EXPECT_FLOAT_EQ(DebugLines::Live()[0].end.x, 2);
}

}  // namespace
