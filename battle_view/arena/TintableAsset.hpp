/*
 * Lets the tinting code treat sprites and tile maps alike: it asks for a layer, looks up the
 * colour and hands it back through SetTint. TintableAsset holds the layer, and its two subclasses
 * add the target that takes the colour.
 */
#pragma once

#include "battle_view/arena/GameplayColorTintConfig.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Tilemap.hpp"

namespace Vantorel {

// Something of the arena that takes the colour of its tint layer.
class ITintableAsset {
 public:
  virtual ~ITintableAsset() = default;
  virtual void SetTint(Engine::Color32 colorToTint) = 0;
  virtual SpriteTintingLayer GetTintingLayer() const = 0;
};

class TintableAsset : public Engine::Behaviour, public ITintableAsset {
 public:
  // Stays Ground when content gives no layer.
  SpriteTintingLayer LayerToTint = SpriteTintingLayer::Ground;

  // Accepts the colour and drops it, so a bare TintableAsset can sit among the others without
  // effect.
  void SetTint(Engine::Color32) override {}
  SpriteTintingLayer GetTintingLayer() const override { return LayerToTint; }
  void Deserialize(const Engine::FieldReader& fields) override;
};

class TintableSprite : public TintableAsset {
 public:
  Engine::Ref<Engine::SpriteRenderer> _assetToTint;

  void SetTint(Engine::Color32 colorToTint) override;
  void Deserialize(const Engine::FieldReader& fields) override;
};

class TintableTileMap : public TintableAsset {
 public:
  // Shares its name with the sprite's field, so content uses the same key for either kind of
  // target.
  Engine::Ref<Engine::Tilemap> _assetToTint;

  void SetTint(Engine::Color32 colorToTint) override;
  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel
