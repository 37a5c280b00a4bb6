/*
 * Reads the card-face metadata assets from content. Each Deserialize lets the Metadata base read
 * its fields first, then adds its own by name. Those names are part of the content format, so
 * renaming one here means changing the assets as well.
 */
#include "battle_view/cards/CardViewMetadata.hpp"

#include "platform/content/ColorFieldCodec.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void UnitCardViewMetadata::Deserialize(const Engine::FieldReader& fields) {
  Metadata::Deserialize(fields);
  fields.Read("Tier0SpriteReference", Tier0SpriteReference);
}

void RoleViewMetadata::Deserialize(const Engine::FieldReader& fields) {
  Metadata::Deserialize(fields);
  fields.Read("SpriteReference", SpriteReference);
}

void FactionViewMetadata::Deserialize(const Engine::FieldReader& fields) {
  Metadata::Deserialize(fields);
  fields.Read("IconSpriteReference", IconSpriteReference);
  fields.Read("PortraitBackgroundSpriteReference", PortraitBackgroundSpriteReference);
  fields.Read("viewBackgroundColor", viewBackgroundColor);
}

}  // namespace Vantorel
