/*
 * Loads sprites, tiles and an object template from JSON files written to a temporary folder, and
 * checks the fields that come out. The fixture writes the files, then an EngineHost opened on that
 * folder loads them by address, so a file has to be written before the host is asked for it. The
 * tests cover how a sprite's size and uv are worked out, how a bad sprite fails with a message
 * naming the reason and the file, and how component fields and references come through a template.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/content/ContentException.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Tilemap.hpp"
#include "platform/render/TilemapRenderer.hpp"
#include "platform/render/Tile.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"

using Engine::Sprite;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::TempFolder;

namespace {

class RenderContent : public ::testing::Test {
 protected:
  // A sprite fails to load when its image does not exist, so the file is put there first. An empty
  // svg element is enough, because the sizes come from the JSON.
  RenderContent() { Write("Art/Knight.svg", "<svg/>"); }
  void Write(const std::string& relative, const std::string& text) const {
    auto path = folder_.Path() / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // anything loads it. Binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << text;
  }
  std::shared_ptr<Sprite> LoadSprite(const std::string& fields) {
    // The fields are pasted in after a comma, so they must hold at least one JSON member and no
    // trailing comma.
    Write("Art/Knight.json", R"({"$type": "Sprite", "address": "Art/Knight", )" + fields + "}");
    // A new host for each call, so a table of cases can rewrite the same file under the same
    // address without getting the sprite an earlier host loaded.
    host_ = std::make_unique<EngineHost>(folder_.Path());
    // The cast gives null if the address holds something other than a Sprite, so a caller has to
    // check the result before using it.
    return std::dynamic_pointer_cast<Sprite>(host_->Content().LoadByAddress("Art/Knight"));
  }

  // Declared before host_, so it is destroyed after it and the folder outlives the host that reads
  // from it.
  TempFolder folder_;
  std::unique_ptr<EngineHost> host_;
};

}  // namespace

// Without an explicit size, a sprite measures its pixels divided by pixelsPerUnit, which is 100
// when left out: 200 x 100 pixels give 2 x 1 units, or 4 x 2 at 50. The sheet part of 64 x 32
// pixels at 32 gives 2 x 1, and its uv is the rect over the image size: 64 / 256 and 32 / 128,
// both 0.25.
TEST_F(RenderContent, ASpriteNamesTheImageBesideItAndTakesItsSizeFromPixelsOrWorldUnits) {
  struct Case {
    const char* name;
    const char* fields;
    Engine::Vector2 size;
    Engine::Rect uv;
    Engine::Vector2 pivot;
  };
  const Case cases[] = {
      {"whole image by pixels per unit", R"("image": "Knight.svg", "imageSize": [200, 100])", {2, 1}, {0, 0, 1, 1}, {0.5f, 0.5f}},
      {"own pixels per unit and pivot", R"("image": "Knight.svg", "imageSize": [200, 100], "pixelsPerUnit": 50, "pivot": [0.5, 0])",
       {4, 2}, {0, 0, 1, 1}, {0.5f, 0}},
      {"a part of a sheet", R"("image": "./Knight.svg", "imageSize": [256, 128], "rect": {"x": 64, "y": 32, "width": 64, "height": 32}, "pixelsPerUnit": 32)",
       {2, 1}, {0.25f, 0.25f, 0.25f, 0.25f}, {0.5f, 0.5f}},
      {"size in world units wins", R"("image": "Knight.svg", "imageSize": [200, 100], "size": [1, 1.5])", {1, 1.5f}, {0, 0, 1, 1}, {0.5f, 0.5f}},
      {"size alone", R"("image": "Knight.svg", "size": [0.5, 0.5])", {0.5f, 0.5f}, {0, 0, 1, 1}, {0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto sprite = LoadSprite(c.fields);
    ASSERT_TRUE(sprite);
    // The image path is resolved from the JSON file's folder and tidied, so "./Knight.svg" ends as
    // the same name.
    EXPECT_EQ(sprite->image(), "Art/Knight.svg");
    EXPECT_FLOAT_EQ(sprite->size().x, c.size.x);
    EXPECT_FLOAT_EQ(sprite->size().y, c.size.y);
    EXPECT_EQ(sprite->uv(), c.uv);
    EXPECT_EQ(sprite->pivot(), c.pivot);
  }
}

// A rect needs imageSize even when a size is given, since uv is a share of the whole image.
// "../../outside.svg" climbs two levels because the JSON lies in Art; a single level would still
// be inside the content folder.
TEST_F(RenderContent, ASpriteThatCannotBeDrawnFailsToLoadWithTheReason) {
  struct Case {
    const char* fields;
    const char* reason;
  };
  const Case cases[] = {
      {R"("size": [1, 1])", "needs an image file"},
      {R"("image": "Missing.svg", "size": [1, 1])", "does not exist"},
      {R"("image": "../../outside.svg", "size": [1, 1])", "outside the content folder"},
      {R"("image": "/etc/hostname", "size": [1, 1])", "must be a relative path"},
      {R"("image": "Knight.svg")", "needs a size in world units"},
      {R"("image": "Knight.svg", "rect": {"x": 0, "y": 0, "width": 8, "height": 8}, "size": [1, 1])", "needs the image's size"},
      {R"("image": "Knight.svg", "imageSize": [100, 100], "pixelsPerUnit": 0)", "pixelsPerUnit"},
      {R"("image": "Knight.svg", "size": [0, 1])", "above 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    try {
      LoadSprite(c.fields);
      // ADD_FAILURE records the failure without leaving the test, so the remaining cases still
      // run. An exception of another type is not caught here and fails the test.
      ADD_FAILURE() << "loaded";
    } catch (const Engine::ContentException& error) {
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("Art/Knight.json"), std::string::npos) << error.what();
    }
  }
}

TEST_F(RenderContent, RenderersAndTileMapsLoadTheirDesignerFieldsFromATemplate) {
  Write("Art/Knight.json", R"({"$type": "Sprite", "address": "Art/Knight", "image": "Knight.svg", "size": [1, 1]})");
  Write("Tiles/Grass.json", R"({"$type": "Tile", "address": "Tiles/Grass", "sprite": {"$ref": "Art/Knight"}, "color": [0, 1, 0]})");
  // The template mixes spellings: references as a plain address or a $ref object, and colours as
  // hex text, as an array or as named channels. The first tile leaves out z, which then counts as
  // 0.
  Write("Templates/Board.json", R"({"$type": "ObjectTemplate", "address": "Board", "root": {
    "name": "Board", "id": 1, "components": [
      {"$type": "SpriteRenderer", "sprite": "Art/Knight", "color": "#FF000080", "flipX": true, "flipY": true,
       "sortingLayer": "Units", "orderInLayer": 3},
      {"$type": "Tilemap", "cellSize": [0.5, 0.5, 0], "color": {"r": 1, "g": 1, "b": 1, "a": 0.5},
       "tiles": [{"x": -2, "y": 4, "tile": "Tiles/Grass"}, {"x": 1, "y": 0, "z": 0, "tile": {"$ref": "Tiles/Grass"}}]},
      {"$type": "TilemapRenderer", "materialColor": [1, 1, 1, 0.25], "sortingLayer": "Board", "orderInLayer": -1}]}})");
  EngineHost host(folder_.Path());
  auto board = std::dynamic_pointer_cast<Engine::ObjectTemplate>(host.Content().LoadByAddress("Board"));
  ASSERT_TRUE(board);
  Engine::GameObject* object = board->Instantiate();

  auto* renderer = object->GetComponent<Engine::SpriteRenderer>();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->sprite(), host.Content().LoadByAddress("Art/Knight"));
  // The last hex pair is alpha: 80 is 128 of 255, about 0.5.
  EXPECT_EQ(renderer->color(), (Engine::Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_TRUE(renderer->flipX());
  EXPECT_TRUE(renderer->flipY());
  EXPECT_EQ(renderer->sortingLayerName(), "Units");
  EXPECT_EQ(renderer->sortingOrder(), 3);

  auto* tilemap = object->GetComponent<Engine::Tilemap>();
  ASSERT_TRUE(tilemap);
  EXPECT_EQ(tilemap->cellSize(), (Engine::Vector3{0.5f, 0.5f, 0}));
  EXPECT_EQ(tilemap->color(), (Engine::Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(tilemap->Cells().size(), 2U);
  ASSERT_TRUE(tilemap->GetTile({-2, 4, 0}));
  // The tile's colour [0, 1, 0] has no fourth number, so its alpha becomes 1.
  EXPECT_EQ(tilemap->GetTile({-2, 4, 0})->color(), (Engine::Color{0, 1, 0, 1}));
  // The tile and the renderer name the sprite in different reference forms, yet both must end up
  // with one shared object, not two equal ones.
  EXPECT_EQ(tilemap->GetTile({-2, 4, 0})->sprite(), renderer->sprite());

  auto* tilemapRenderer = object->GetComponent<Engine::TilemapRenderer>();
  ASSERT_TRUE(tilemapRenderer);
  EXPECT_EQ(tilemapRenderer->materialColor(), (Engine::Color{1, 1, 1, 0.25f}));
  EXPECT_EQ(tilemapRenderer->sortingLayerName(), "Board");
  EXPECT_EQ(tilemapRenderer->sortingOrder(), -1);
}
