/*
 * Reads the engine tile's own fields first, then the side and role added here.
 */
#include "stages/grid/CustomGridTile.hpp"

#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void CustomGridTile::Deserialize(const Engine::FieldReader& fields) {
  Tile::Deserialize(fields);
  fields.Read("team", team);
  fields.Read("specificRole", specificRole);
}

}  // namespace Vantorel
