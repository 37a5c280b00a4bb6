/*
 * Packs the canvas's visible parts into one number whose values are single bits, so parts combine
 * by adding: 14 is 2 + 4 + 8, bars, tier and name without the health value.
 */
#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel {

// Which parts of a board unit's overhead canvas are visible (flags).
enum class BoardUnitCanvasViewState : int32_t {
  None = 0,
  ResourceBars = 2,
  Tier = 4,
  Name = 8,
  HealthValue = 16,
};

// None has no bit, so asking for it gives false.
constexpr bool HasFlag(BoardUnitCanvasViewState state, BoardUnitCanvasViewState flag) {
  return (static_cast<int32_t>(state) & static_cast<int32_t>(flag)) != 0;
}

ENGINE_FLAGS_ENUM_NAMES(BoardUnitCanvasViewState, {BoardUnitCanvasViewState::None, "None"},
                        {BoardUnitCanvasViewState::ResourceBars, "ResourceBars"}, {BoardUnitCanvasViewState::Tier, "Tier"},
                        {BoardUnitCanvasViewState::Name, "Name"}, {BoardUnitCanvasViewState::HealthValue, "HealthValue"});

}  // namespace Vantorel
