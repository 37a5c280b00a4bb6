#pragma once

#include "battle/stage_link/UnitRoles.hpp"
#include "battle/teams/Teams.hpp"
#include "platform/render/Tile.hpp"

namespace Vantorel {

// A cell of a room's preparation grid as the designer paints it: the side whose units may stand
// on it and the role it is meant for (Neutral: any role). The tile's sprite and colour are the
// engine's.
//
//   {"$type": "CustomGridTile", "team": "Player", "specificRole": "Tank", "sprite": "Art/Cell"}
class CustomGridTile final : public Engine::Tile {
 public:
  using Teams = Core::Units::Teams::Teams;

  Teams Team() const { return team; }
  UnitRoles SpecificRole() const { return specificRole; }

  void Deserialize(const Engine::FieldReader& fields) override;

  Teams team = Teams::Neutral;
  UnitRoles specificRole = UnitRoles::Neutral;
};

}  // namespace Vantorel
