#pragma once

#include "app_core/metadata/Metadata.hpp"
#include "platform/content/AssetReference.hpp"
#include "platform/math/Color.hpp"
#include "platform/render/Sprite.hpp"

namespace Vantorel {

// The portrait of one card, keyed by the card id.
//   {"$type": "UnitCardViewMetadata", "labels": ["PortraitUnitCardMetadata"], "Id": "002",
//    "Tier0SpriteReference": "Sprites/Units/Ironhide"}
class UnitCardViewMetadata final : public System::Metadata::Metadata {
 public:
  Engine::AssetReference<Engine::Sprite> Tier0SpriteReference;

  void Deserialize(const Engine::FieldReader& fields) override;
};

// The icon of one role, keyed by the role's name ("Tank").
class RoleViewMetadata final : public System::Metadata::Metadata {
 public:
  Engine::AssetReference<Engine::Sprite> SpriteReference;

  void Deserialize(const Engine::FieldReader& fields) override;
};

// The icon, portrait background and view colour of one faction, keyed by its name ("Red").
class FactionViewMetadata final : public System::Metadata::Metadata {
 public:
  Engine::AssetReference<Engine::Sprite> IconSpriteReference;
  Engine::AssetReference<Engine::Sprite> PortraitBackgroundSpriteReference;
  Engine::Color viewBackgroundColor = Engine::Color::White();

  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel
