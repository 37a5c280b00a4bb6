#pragma once

#include <cstdint>
#include <string_view>

namespace Vantorel {

// The game's physics layers: units are found by the battle's dashes on "BoardUnit", droppable
// areas answer the drag ray on "PlayerInput".
class PhysicsLayer {
 public:
  PhysicsLayer() = delete;

  static constexpr std::string_view BoardUnitLayerName = "BoardUnit";
  static constexpr std::string_view PlayerInputLayerName = "PlayerInput";

  // The mask of the one named layer (0 when the project has no such layer).
  static uint32_t GetMask(std::string_view layerName);
  static uint32_t BoardUnitMask() { return GetMask(BoardUnitLayerName); }
  static uint32_t PlayerInputMask() { return GetMask(PlayerInputLayerName); }
};

}  // namespace Vantorel
