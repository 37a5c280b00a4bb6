#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// The project's physics layers: 32 of them, some named. Layer 0 is always "Default";
// "BoardUnit" (8), "AbilityEntity" (9) and "PlayerInput" (10) are named by default, and
// SetLayerName names the others. The table is project configuration, read and written on the
// main thread only.
class LayerMask {
 public:
  LayerMask() = delete;

  static constexpr int kLayerCount = 32;
  static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

  // The layer named so, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // The layer's name, empty when it has none; std::out_of_range outside 0..31.
  static std::string LayerToName(int layer);
  // Names a layer (an empty name takes its name away). std::out_of_range outside 1..31 (layer
  // 0 stays "Default"); std::invalid_argument when another layer already has the name, since
  // GetMask could then not tell them apart.
  static void SetLayerName(int layer, std::string_view name);

  // The mask with one bit per named layer. An unknown name throws std::invalid_argument: a
  // misspelt layer would otherwise give a mask that silently matches nothing.
  template <class... Names>
    requires(std::convertible_to<const Names&, std::string_view> && ...)
  static uint32_t GetMask(const Names&... names) {
    uint32_t mask = 0;
    ((mask |= MaskOfName(std::string_view(names))), ...);
    return mask;
  }

 private:
  static uint32_t MaskOfName(std::string_view name);
};

}  // namespace Engine
