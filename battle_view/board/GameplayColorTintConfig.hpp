#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/content/Asset.hpp"
#include "platform/math/Color.hpp"
#include "platform/text/EnumNames.hpp"

namespace Vantorel::Board {

// The arena's tint layers; the numbers are how sprites and tile maps name their layer.
enum class SpriteTintingLayer : int32_t {
  Ground = 0,
  Arena = 1,
  Walls_Main = 2,
  Walls_Secondary = 3,
  Props_Main = 4,
  Props_Secondary = 5,
  Decoration_Extra = 6,
  Ground_Secondary = 7,
};

ENGINE_ENUM_NAMES(SpriteTintingLayer, {SpriteTintingLayer::Ground, "Ground"}, {SpriteTintingLayer::Arena, "Arena"},
                  {SpriteTintingLayer::Walls_Main, "Walls_Main"}, {SpriteTintingLayer::Walls_Secondary, "Walls_Secondary"},
                  {SpriteTintingLayer::Props_Main, "Props_Main"}, {SpriteTintingLayer::Props_Secondary, "Props_Secondary"},
                  {SpriteTintingLayer::Decoration_Extra, "Decoration_Extra"},
                  {SpriteTintingLayer::Ground_Secondary, "Ground_Secondary"});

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

}  // namespace Vantorel::Board
