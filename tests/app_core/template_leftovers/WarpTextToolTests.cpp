// The template's text bender: each visible character goes up by the curve at its place across
// the text and turns with the curve's slope, read from the text renderer's glyph layout.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "app_core/template_leftovers/WarpTextTool.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/TextMesh.hpp"
#include "tests/platform/ui/UiFixture.hpp"

namespace {

class WarpTextToolTest : public Vantorel::Testing::UiFixture {
 protected:
  WarpTextToolTest() {
    canvas_ = MakeCanvas("Hud");  // 1080 × 1920: one pixel a canvas unit
    label_ = &MakeBox(&canvas_->gameObject(), "Title", {600, 100})->gameObject();
    text_ = label_->AddComponent<Engine::Text>();
    text_->SetText("ab de");
    // Five characters ten pixels wide from x 0, on the baseline y 100; the space is not visible.
    Engine::TextMeshLayout::SetLayouter([](const Engine::DrawCommand&) {
      Engine::TextMeshInfo info;
      for (int i = 0; i < 5; ++i) info.characters.push_back({i != 2, 10.0f * i, 10.0f * i + 10, 100});
      info.bounds = Engine::Rect{0, 95, 50, 30};
      return info;
    });
  }
  ~WarpTextToolTest() override { Engine::TextMeshLayout::SetLayouter(nullptr); }

  Engine::Canvas* canvas_ = nullptr;
  Engine::GameObject* label_ = nullptr;
  Engine::Text* text_ = nullptr;
};

TEST_F(WarpTextToolTest, WhenTheSceneBeginsEachVisibleCharacterRisesByTheCurveAndTurnsWithItsSlope) {
  auto* tool = label_->AddComponent<BrannicGames::WarpTextTool>();
  tool->CurveScale = 10;
  host_.StepFrame();

  const std::vector<Engine::GlyphPose>& poses = text_->glyphPoses();
  ASSERT_EQ(poses.size(), 5U);
  // "a" stands at 0.1 of the width, on the rise from (0, 0) to (0.25, 2): 2 × smoothstep(0.4)
  // = 0.704, times the scale. Its slope there, 11.52 per width, is 2.304 pixels per pixel.
  EXPECT_NEAR(poses[0].offset.y, 7.04f, 1e-3);
  EXPECT_NEAR(poses[0].rotation, std::atan(2.304) * 180 / M_PI, 0.05);
  EXPECT_EQ(poses[0].offset.x, 0);
  // "b" at 0.3 goes down the far side of the first hump: turned clockwise, measured as 270..360.
  EXPECT_GT(poses[1].offset.y, 0);
  EXPECT_GT(poses[1].rotation, 270);
  EXPECT_LT(poses[1].rotation, 360);
  // The space stays put.
  EXPECT_EQ(poses[2], Engine::GlyphPose{});
  // "d" at 0.7: 2 × smoothstep(0.8) = 1.792.
  EXPECT_NEAR(poses[3].offset.y, 17.92f, 1e-3);
  EXPECT_GT(poses[3].rotation, 0);
  EXPECT_LT(poses[3].rotation, 90);

  // The draw list carries the bend until the text changes.
  EXPECT_EQ(DrawOf(*canvas_).Commands().back().glyphPoses, poses);
  text_->SetText("straight");
  EXPECT_TRUE(DrawOf(*canvas_).Commands().back().glyphPoses.empty());
}

TEST_F(WarpTextToolTest, TheDefaultCurveIsBarelyABendAndTheToolReadsItsFieldsFromContent) {
  const Engine::AnimationCurve curve = BrannicGames::WarpTextTool::DefaultCurve();
  for (float t : {0.0f, 0.5f, 1.0f}) EXPECT_FLOAT_EQ(curve.Evaluate(t), 0);
  for (float t : {0.25f, 0.75f}) EXPECT_FLOAT_EQ(curve.Evaluate(t), 2);
  // Outside 0..1 the ends hold.
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0001f), 0);

  const auto json = nlohmann::json::parse(R"({"CurveScale": 3, "VertexCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 1}]}})");
  BrannicGames::WarpTextTool tool;
  tool.Deserialize(Engine::FieldReader(json, nullptr, "test"));
  EXPECT_FLOAT_EQ(tool.CurveScale, 3);
  EXPECT_FLOAT_EQ(tool.VertexCurve.Evaluate(0.4f), 1);
}

TEST_F(WarpTextToolTest, AnObjectWithoutATextIsLeftAlone) {
  auto* bare = Engine::GameObject::Create("Bare");
  bare->AddComponent<BrannicGames::WarpTextTool>();
  host_.StepFrame();
  EXPECT_TRUE(text_->glyphPoses().empty());
}

}  // namespace
