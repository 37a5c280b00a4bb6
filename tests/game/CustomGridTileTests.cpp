/*
 * Writes a small content folder to disk, loads a tilemap template from it by address and checks
 * what the painted cells report. One tile sets team, role and sprite, the other only its team, so
 * both explicit and default values are covered. The files link to each other by address, so a
 * broken link at any step shows up in the final checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/content/ObjectTemplate.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Tilemap.hpp"
#include "stages/grid/CustomGridTile.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing {
namespace {

void Write(const TempFolder& folder, const std::string& relative, const std::string& text) {
  auto path = folder.Path() / relative;
  std::filesystem::create_directories(path.parent_path());
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // anything reads it.
  std::ofstream(path, std::ios::binary) << text;
}

TEST(CustomGridTile, PaintedCellsReadTheirTeamAndRoleThroughTheTileMap) {
  TempFolder folder;
  Write(folder, "Art/Cell.svg", "<svg/>");
  Write(folder, "Art/Cell.json", R"({"$type": "Sprite", "address": "Art/Cell", "image": "Cell.svg", "size": [1, 1]})");
  Write(folder, "Tiles/PlayerTank.json", R"({"$type": "CustomGridTile", "address": "Tiles/PlayerTank",
    "team": "Player", "specificRole": "Tank", "sprite": "Art/Cell"})");
  Write(folder, "Tiles/EnemyAny.json", R"({"$type": "CustomGridTile", "address": "Tiles/EnemyAny", "team": "Enemies"})");
  Write(folder, "Templates/Grid.json", R"({"$type": "ObjectTemplate", "address": "Grid", "root": {
    "name": "Grid", "id": 1, "components": [{"$type": "Tilemap", "tiles": [
      {"x": -2, "y": -4, "tile": "Tiles/PlayerTank"}, {"x": 2, "y": 4, "tile": "Tiles/EnemyAny"}]}]}})");
  EngineHost host(folder.Path());
  auto grid = std::dynamic_pointer_cast<Engine::ObjectTemplate>(host.Content().LoadByAddress("Grid"));
  ASSERT_TRUE(grid);
  auto* map = grid->Instantiate()->GetComponent<Engine::Tilemap>();
  ASSERT_TRUE(map);

  // The block is an origin and a size: x runs from -2 to -2+5-1=2 and y from -4 to -4+9-1=4,
  // giving 5*9*1=45 cells with the two painted ones at opposite corners.
  auto tiles = map->GetTilesBlock({{-2, -4, 0}, {5, 9, 1}});
  ASSERT_EQ(tiles.size(), 45U);
  // The cast yields null for an empty cell as well as for another tile type, so the assertions
  // below catch both.
  auto* playerTank = dynamic_cast<CustomGridTile*>(tiles.front());
  auto* enemyAny = dynamic_cast<CustomGridTile*>(tiles.back());
  ASSERT_TRUE(playerTank);
  ASSERT_TRUE(enemyAny);
  EXPECT_EQ(playerTank->Team(), CustomGridTile::Teams::Player);
  EXPECT_EQ(playerTank->SpecificRole(), UnitRoles::Tank);
  ASSERT_TRUE(playerTank->sprite());
  // The sprite names its image relative to its own folder, and it reads back relative to the
  // content root.
  EXPECT_EQ(playerTank->sprite()->image(), "Art/Cell.svg");
  EXPECT_EQ(enemyAny->Team(), CustomGridTile::Teams::Enemies);
  // This tile's JSON has no specificRole, so Neutral is the default.
  EXPECT_EQ(enemyAny->SpecificRole(), UnitRoles::Neutral);
  EXPECT_EQ(map->GetTile<CustomGridTile>({0, 0, 0}), nullptr);
}

}  // namespace
}  // namespace Vantorel::Testing
