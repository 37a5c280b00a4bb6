/*
 * Checks a tile map both as a grid of cells and as something drawn. A Tilemap keeps the tiles and
 * a tint and turns cells into world points and back, while a TilemapRenderer on the same object
 * turns the tiles that have a sprite into quads. The tests read the map directly for blocks and
 * coordinates, and go through Frame() and CommandsOf() for the drawing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Quaternion.hpp"
#include "platform/math/BoundsInt.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Tile.hpp"
#include "platform/render/Tilemap.hpp"
#include "platform/render/TilemapRenderer.hpp"
#include "tests/platform/render/RenderTestScene.hpp"

using Engine::BoundsInt;
using Engine::Color;
using Engine::GameObject;
using Engine::Tile;
using Engine::Tilemap;
using Engine::TilemapRenderer;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector3Int;
using Vantorel::Testing::Render::CommandsOf;
using Vantorel::Testing::Render::CornersNear;
using Vantorel::Testing::Render::RenderTest;

namespace {

// Without a sprite the tile can still be set on a cell, but it gives the renderer nothing to draw.
std::shared_ptr<Tile> MakeTile(Color color = Color::White(), bool withSprite = true) {
  auto tile = std::make_shared<Tile>();
  if (withSprite) tile->SetSprite(Engine::Sprite::Make("Art/Cell.svg", {1, 1}));
  tile->SetColor(color);
  return tile;
}

// The grid's default block: cells (-2, -4) to (2, 4) of layer 0.
constexpr BoundsInt kBoard{{-2, -4, 0}, {5, 9, 1}};

}  // namespace

// Entries run along x first, then y, and both lists use the same order, so tiles[i] belongs to
// positions[i]. For this block the index is (y + 4) x 5 + (x + 2): (-2, -3) is 5, the centre is 4
// x 5 + 2 = 22 and (2, 4) is 44.
TEST_F(RenderTest, TheTilesBlockListsEveryCellFromBottomLeftToTopRightWithNullForEmptyCells) {
  auto* map = GameObject::Create("Grid")->AddComponent<Tilemap>();
  auto bottomLeft = MakeTile();
  auto centre = MakeTile();
  auto topRight = MakeTile();
  map->SetTile({-2, -4, 0}, bottomLeft);
  map->SetTile({0, 0, 0}, centre);
  map->SetTile({2, 4, 0}, topRight);
  // The block's size counts from its lowest cell, so x ends at 2 (-2 + 5 = 3 is already outside)
  // and a depth of 1 covers layer 0 alone.
  map->SetTile({3, 0, 0}, MakeTile());  // right of the block
  map->SetTile({0, 0, 1}, MakeTile());  // another layer

  std::vector<Tile*> tiles = map->GetTilesBlock(kBoard);
  std::vector<Vector3Int> positions = kBoard.Positions();
  ASSERT_EQ(tiles.size(), 45U);
  ASSERT_EQ(positions.size(), 45U);
  EXPECT_EQ(positions[0], (Vector3Int{-2, -4, 0}));
  EXPECT_EQ(positions[1], (Vector3Int{-1, -4, 0}));
  EXPECT_EQ(positions[5], (Vector3Int{-2, -3, 0}));
  EXPECT_EQ(positions[44], (Vector3Int{2, 4, 0}));
  for (size_t i = 0; i < tiles.size(); ++i) {
    Tile* expected = positions[i] == Vector3Int{-2, -4, 0} ? bottomLeft.get()
                     : positions[i] == Vector3Int{0, 0, 0} ? centre.get()
                     : positions[i] == Vector3Int{2, 4, 0} ? topRight.get()
                                                           : nullptr;
    EXPECT_EQ(tiles[i], expected) << "entry " << i;
  }

  EXPECT_TRUE(map->GetTilesBlock({{0, 0, 0}, {3, 3, 0}}).empty()) << "a block of no layer holds no cell";
  // Setting null clears the cell, and entry 22, which held the centre tile, turns null with it.
  map->SetTile({0, 0, 0}, nullptr);
  EXPECT_FALSE(map->HasTile({0, 0, 0}));
  EXPECT_EQ(map->GetTilesBlock(kBoard)[22], nullptr);
}

TEST_F(RenderTest, CellsAndWorldPointsRoundTripThroughTheMapsTransformAndCellSize) {
  struct Case {
    const char* name;
    Vector3 position;
    float zDegrees;
    Vector3 cellSize;
    Vector3 centreOfOrigin;
  };
  // The centre of cell (0, 0) lies half a cell from the map's position and turns with the map. The
  // small cells give 0.5 + 0.25 = 0.75 and -1 + 0.375 = -0.625; (0.5, 0.5) turned by 90 degrees
  // gives (-0.5, 0.5).
  const Case cases[] = {
      {"unit cells at the origin", {0, 0, 0}, 0, {1, 1, 0}, {0.5f, 0.5f, 0}},
      {"moved map, small cells", {0.5f, -1, 0}, 0, {0.5f, 0.75f, 0}, {0.75f, -0.625f, 0}},
      {"turned map", {0, 0, 0}, 90, {1, 1, 0}, {-0.5f, 0.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* grid = GameObject::Create("Grid");
    grid->transform().SetPosition(c.position);
    grid->transform().SetRotation(Engine::Quaternion::Euler(0, 0, c.zDegrees));
    auto* map = grid->AddComponent<Tilemap>();
    map->SetCellSize(c.cellSize);
    Vector3 centre = map->GetCellCenterWorld({0, 0, 0});
    // Compared with a tolerance, because the turn goes through floating-point rounding.
    EXPECT_NEAR(centre.x, c.centreOfOrigin.x, 1e-4f);
    EXPECT_NEAR(centre.y, c.centreOfOrigin.y, 1e-4f);
    for (const Vector3Int& cell : kBoard.Positions()) {
      // A centre lies half a cell from the borders, so small rounding errors do not push the way
      // back into a neighbouring cell.
      EXPECT_EQ(map->WorldToCell(map->GetCellCenterWorld(cell)), cell);
    }
  }
  auto* plain = GameObject::Create("Plain")->AddComponent<Tilemap>();
  EXPECT_EQ(plain->WorldToCell({1, 1, 0}), (Vector3Int{1, 1, 0})) << "a point on a border belongs to the upper cell";
  // Cells are found by rounding down, not toward zero, so -0.01 belongs to cell -1. The point's z
  // of 3 does not lead to another layer.
  EXPECT_EQ(plain->WorldToCell({-0.01f, -0.01f, 3}), (Vector3Int{-1, -1, 0}));
  // A width of 0 is refused, while the depth of 0 used in the cases above is accepted.
  EXPECT_THROW(plain->SetCellSize({0, 1, 0}), std::invalid_argument);
}

TEST_F(RenderTest, TileQuadsCarryTheTileColourTimesTheMapTintTimesTheMaterialColour) {
  GameObject* grid = GameObject::Create("Grid");
  auto* map = grid->AddComponent<Tilemap>();
  auto* renderer = grid->AddComponent<TilemapRenderer>();
  map->SetTile({1, 0, 0}, MakeTile({0, 1, 0, 1}));
  map->SetTile({0, 0, 0}, MakeTile({1, 1, 1, 1}, false));  // painted, with nothing to show
  map->SetColor({1, 0.5f, 1, 0.5f});
  renderer->SetMaterialColor({1, 1, 1, 0.25f});

  auto commands = CommandsOf(Frame(), renderer);
  // Two cells are filled but one tile has no sprite, hence a single command.
  ASSERT_EQ(commands.size(), 1U);
  // Multiplied channel by channel: green is 1 x 0.5 x 1 = 0.5 and alpha 1 x 0.5 x 0.25 = 0.125,
  // while red and blue stay 0 from the tile.
  EXPECT_EQ(commands[0]->color, (Color{0, 0.5f, 0, 0.125f}));
  EXPECT_EQ(commands[0]->image, "Art/Cell.svg");
  // Cell (1, 0) spans x 1 to 2 and y 0 to 1. At 96 pixels a unit from (270, 480), that is 366 to
  // 462 and 480 to 576.
  EXPECT_TRUE(CornersNear(*commands[0], {Vector2{366, 480}, Vector2{462, 480}, Vector2{462, 576}, Vector2{366, 576}}));

  // The map keeps its tiles; disabling the renderer alone is enough to stop the drawing.
  renderer->SetEnabled(false);
  EXPECT_TRUE(CommandsOf(Frame(), renderer).empty()) << "the grid switches its renderer off";
}
