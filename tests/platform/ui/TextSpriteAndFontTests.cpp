// A text's inline sprites, its font and its glyph poses as the draw list carries them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/ContentException.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/TextSpriteAsset.hpp"
#include "tests/platform/ui/UiFixture.hpp"

namespace {

using Engine::DrawCommand;
using Engine::TextRun;

// Puts one text of size 40 on a canvas and reads back the command it produces, so the tests check
// what is handed on for drawing and not the text's internal state. GoogleTest builds a new fixture
// for each test, so a sprite asset, font or pose set in one does not reach the next.
class TextSpriteTest : public Vantorel::Testing::UiFixture {
 protected:
  TextSpriteTest() {
    canvas_ = MakeCanvas("Hud");
    text_ = MakeBox(&canvas_->gameObject(), "Cost", {400, 100})->gameObject().AddComponent<Engine::Text>();
    text_->SetFontSize(40);
  }

  // Finds the command by its source, so other things drawn on the canvas would not matter. If the
  // text drew nothing, the failure is recorded but the test goes on with an empty command, so
  // callers should check the number of runs before indexing them.
  DrawCommand CommandOfText() {
    Engine::DrawList list = DrawOf(*canvas_);
    for (const DrawCommand& command : list.Commands())
      if (command.source == text_) return command;
    ADD_FAILURE() << "the text drew nothing";
    return {};
  }

  // A sprite's index is its place in this list: 0 is the coin with the full image, 1 the gem with
  // only the right half of its image.
  static std::shared_ptr<Engine::TextSpriteAsset> Icons() {
    auto icons = std::make_shared<Engine::TextSpriteAsset>();
    icons->SetSprites({{"Icons/Coin", "Art/Icons/Coin.svg", {0, 0, 1, 1}}, {"Icons/Gem", "Art/Icons/Gem.svg", {0.5f, 0, 0.5f, 1}}});
    return icons;
  }

  Engine::Canvas* canvas_ = nullptr;
  Engine::Text* text_ = nullptr;
};

TEST_F(TextSpriteTest, ASpriteTagDrawsThatSpriteOfTheTextsSpriteAssetAsARunOfItsOwn) {
  text_->SetSpriteAsset(Icons());
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, std::string>> runs;  // (characters, image) per run
  };
  // A sprite splits the text around it, so "Pay <sprite=1> 5" gives three runs, with the spaces
  // kept in the outer two. A tag with an unknown index also stays a run of its own, while one that
  // does not parse is ordinary text.
  const Case cases[] = {
      {"<sprite=0>0", {{"", "Art/Icons/Coin.svg"}, {"0", ""}}},
      {"Pay <sprite=1> 5", {{"Pay ", ""}, {"", "Art/Icons/Gem.svg"}, {" 5", ""}}},
      // An index the asset lacks shows the tag: the missing picture is seen, not hidden.
      {"<sprite=2>3", {{"<sprite=2>", ""}, {"3", ""}}},
      // Not a sprite tag at all: characters as written.
      {"<sprite=-1>", {{"<sprite=-1>", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    text_->SetText(c.text);
    const DrawCommand command = CommandOfText();
    ASSERT_EQ(command.runs.size(), c.runs.size());
    for (size_t i = 0; i < c.runs.size(); ++i) {
      EXPECT_EQ(command.runs[i].text, c.runs[i].first);
      EXPECT_EQ(command.runs[i].spriteImage, c.runs[i].second);
      // A run has a sprite index exactly when it has an image, so the tag shown for a missing
      // sprite must not keep its index.
      EXPECT_EQ(command.runs[i].spriteIndex >= 0, !c.runs[i].second.empty());
    }
  }
  text_->SetText("<sprite=1>");
  // The image name alone would not show which part of the picture is drawn, so the gem's rect is
  // checked too.
  EXPECT_EQ(CommandOfText().runs[0].spriteUv, (Engine::Rect{0.5f, 0, 0.5f, 1}));
}

TEST_F(TextSpriteTest, WithoutItsOwnSpriteAssetATextUsesTheShippedDefaultWhoseSpriteZeroIsTheEnergyIcon) {
  // As the stage list writes its energy cost.
  text_->SetText("<sprite=0>0");
  const DrawCommand command = CommandOfText();
  ASSERT_EQ(command.runs.size(), 2U);
  EXPECT_EQ(command.runs[0].spriteIndex, 0);
  EXPECT_EQ(command.runs[0].spriteImage, "Art/Icons/Energy.svg");
  EXPECT_EQ(command.runs[1].text, "0");
  auto shipped = Engine::TextSpriteAsset::Default();
  ASSERT_TRUE(shipped);
  EXPECT_EQ(shipped->address(), Engine::TextSpriteAsset::DefaultAddress);
}

TEST_F(TextSpriteTest, TheFontFamilyAndTheGlyphPosesReachTheDrawListUntilTheTextChanges) {
  text_->SetText("Bent");
  text_->SetFont("DejaVuSerif");
  // One pose for each of the four letters of "Bent".
  const std::vector<Engine::GlyphPose> poses{{{0, 4}, 10}, {{0, 8}, 0}, {{0, 4}, 350}, {{0, 0}, 0}};
  // Poses are set after the text, because changing the text clears them.
  text_->SetGlyphPoses(poses);
  DrawCommand command = CommandOfText();
  EXPECT_EQ(command.font, "DejaVuSerif");
  EXPECT_EQ(command.glyphPoses, poses);
  // Setting the same text keeps the bend; a new text is laid out straight.
  text_->SetText("Bent");
  EXPECT_EQ(CommandOfText().glyphPoses, poses);
  text_->SetText("Straight");
  EXPECT_TRUE(CommandOfText().glyphPoses.empty());
}

TEST_F(TextSpriteTest, ForceMeshUpdateLaysTheCharactersOutWithTheBackEndsLayoutAndDropsThePoses) {
  text_->SetText("a b<sprite=0>");
  text_->SetGlyphPoses({{{0, 1}, 0}});
  std::vector<DrawCommand> asked;
  // The layouter is set for the whole class, not for this text. It records the command it is given
  // and passes it to the built-in estimate, so the test needs no real back end.
  Engine::TextMeshLayout::SetLayouter([&](const DrawCommand& command) {
    asked.push_back(command);
    return Engine::TextMeshLayout::Estimate(command);
  });
  const Engine::TextMeshInfo& info = text_->ForceMeshUpdate();
  // Reset before the test ends, because the lambda refers to the local list and must not be called
  // once that is gone.
  Engine::TextMeshLayout::SetLayouter(nullptr);
  ASSERT_EQ(asked.size(), 1U);
  // The poses are already gone from the command being laid out, so the positions describe straight
  // text and not the bent one.
  EXPECT_TRUE(asked[0].glyphPoses.empty());
  // a, space, b and the sprite: four characters, the space not visible.
  ASSERT_EQ(info.characters.size(), 4U);
  EXPECT_TRUE(info.characters[0].isVisible);
  EXPECT_FALSE(info.characters[1].isVisible);
  EXPECT_TRUE(info.characters[3].isVisible);
  // The space is not visible but still takes up width, so b starts to the right of where a ends.
  EXPECT_LT(info.characters[0].baselineRight, info.characters[2].baselineLeft);
  EXPECT_FLOAT_EQ(info.bounds.xMin(), info.characters[0].baselineLeft);
  // The sprite is the last character, so the bounds must reach its right edge and not stop at b.
  EXPECT_FLOAT_EQ(info.bounds.xMax(), info.characters[3].baselineRight);
  EXPECT_TRUE(text_->glyphPoses().empty());
}

TEST(TextSpriteAsset, ASpriteWithoutAnImageFailsToLoad) {
  const auto json = nlohmann::json::parse(R"({"sprites": [{"address": "Icons/Coin"}]})");
  Engine::FieldReader fields(json, nullptr, "Fonts/Broken.json");
  Engine::TextSpriteAsset asset;
  // An address without an image is rejected when the asset is loaded, so the error does not wait
  // until a text uses the sprite.
  EXPECT_THROW(asset.Deserialize(fields), Engine::ContentException);
}

}  // namespace
