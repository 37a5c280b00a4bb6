/*
 * Numbers the tintable layers from 0 to 7 without gaps and pairs each with its text name. The name
 * list is written by hand, so a new layer needs an entry there too.
 */
#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Constants {

// Layers of the arena's tintable sprites.
enum class SpriteTintingLayer : int32_t {
  Ground = 0,
  Arena = 1,
  Walls_Main = 2,
  Walls_Secondary = 3,
  Props_Main = 4,
  Props_Secondary = 5,
  Decoration_Extra = 6,
  // Comes last rather than beside Ground, so numeric order does not keep related layers together.
  Ground_Secondary = 7,
};
ENGINE_ENUM_NAMES(SpriteTintingLayer, {SpriteTintingLayer::Ground, "Ground"}, {SpriteTintingLayer::Arena, "Arena"},
                  {SpriteTintingLayer::Walls_Main, "Walls_Main"}, {SpriteTintingLayer::Walls_Secondary, "Walls_Secondary"},
                  {SpriteTintingLayer::Props_Main, "Props_Main"}, {SpriteTintingLayer::Props_Secondary, "Props_Secondary"},
                  {SpriteTintingLayer::Decoration_Extra, "Decoration_Extra"},
                  {SpriteTintingLayer::Ground_Secondary, "Ground_Secondary"});

}  // namespace Constants
