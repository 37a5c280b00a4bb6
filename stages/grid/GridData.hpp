#pragma once

#include <list>
#include <map>
#include <vector>

#include "battle/stage_link/UnitRoles.hpp"
#include "battle/teams/Teams.hpp"
#include "stages/grid/DataTile.hpp"

namespace Vantorel {

// The grid's cells by position, by side and by side and role, filled once from the tile map;
// the lists keep the reading order. The cells live in `tiles` (stable addresses); the indexes
// point into it.
struct GridData {
  using Teams = Core::Units::Teams::Teams;
  struct PositionLess {
    bool operator()(Engine::Vector2Int a, Engine::Vector2Int b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
  };

  std::list<DataTile> tiles;
  std::map<Engine::Vector2Int, DataTile*, PositionLess> indexedByPositionDict;
  std::map<Teams, std::vector<DataTile*>> indexedByTeamDict;
  std::map<Teams, std::map<UnitRoles, std::vector<DataTile*>>> indexedByTeamAndRoleDict;

  DataTile* At(Engine::Vector2Int position) const {
    auto found = indexedByPositionDict.find(position);
    return found == indexedByPositionDict.end() ? nullptr : found->second;
  }
};

}  // namespace Vantorel
