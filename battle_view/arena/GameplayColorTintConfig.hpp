#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/content/Asset.hpp"
#include "platform/math/Color.hpp"
#include "app_core/constants/SpriteTintingLayer.hpp"

namespace Vantorel {

using SpriteTintingLayer = Constants::SpriteTintingLayer;

// One byte colour per tint layer of the arena.
//   {"$type": "GameplayColorTintConfig", "address": "Arena/Tint", "Ground": [120, 160, 90, 255], ...}
class GameplayColorTintConfig final : public Engine::Asset {
 public:
  static constexpr int LayerCount = 8;

  Engine::Color32 Ground, Ground_Secondary, Arena, Walls_Main, Walls_Secondary, Props_Main, Props_Secondary,
      Decoration_Extra;

  // The colour of the layer with that value.
  Engine::Color32 ColorOf(SpriteTintingLayer layer) const;

  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel
