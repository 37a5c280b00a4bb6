#pragma once

#include "app_core/metadata/Metadata.hpp"
#include "platform/content/AssetReference.hpp"
#include "platform/render/Sprite.hpp"

namespace Vantorel::View::Credits {

// A credit's icon: its Id is the credit's name.
//   {"$type": "CreditViewMetadata", "labels": ["CreditSpriteMetadata"], "Id": "SoftCurrency",
//    "SpriteReference": "Sprites/Icons/Coin"}
class CreditViewMetadata : public System::Metadata::Metadata {
 public:
  Engine::AssetReference<Engine::Sprite> SpriteReference;

  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel::View::Credits
