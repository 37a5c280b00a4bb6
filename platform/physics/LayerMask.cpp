/*
 * Keeps a table of 32 names indexed by layer and scans it to find a layer. An empty text marks an
 * unnamed layer, and SetLayerName refuses a name that another layer holds, so a lookup has one
 * answer.
 */
#include "platform/physics/LayerMask.hpp"

#include <array>
#include <stdexcept>

namespace Engine {

namespace {

std::array<std::string, LayerMask::kLayerCount>& LayerNames() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> defaults{};
    defaults[0] = "Default";
    defaults[8] = "BoardUnit";
    defaults[9] = "AbilityEntity";
    defaults[10] = "PlayerInput";
    return defaults;
  }();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Without this test an empty name would match the first unnamed layer, which is 1 by default.
  if (name.empty()) return -1;
  const auto& names = LayerNames();
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (names[static_cast<size_t>(layer)] == name) return layer;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    throw std::out_of_range("LayerMask::LayerToName: layer " + std::to_string(layer) + " is outside 0..31");
  }
  return LayerNames()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
  if (layer < 1 || layer >= kLayerCount) {
    throw std::out_of_range("LayerMask::SetLayerName: layer " + std::to_string(layer) +
                            " is outside 1..31 (layer 0 is always \"Default\")");
  }
  const int owner = NameToLayer(name);
  // An empty name has owner -1 and passes, which clears the layer's name; setting the name a layer
  // already has passes too.
  if (owner >= 0 && owner != layer) {
    throw std::invalid_argument("LayerMask::SetLayerName: the name \"" + std::string(name) +
                                "\" already belongs to layer " + std::to_string(owner));
  }
  LayerNames()[static_cast<size_t>(layer)] = std::string(name);
}

uint32_t LayerMask::MaskOfName(std::string_view name) {
  const int layer = NameToLayer(name);
  if (layer < 0) {
    throw std::invalid_argument("LayerMask::GetMask: no layer is named \"" + std::string(name) + "\"");
  }
  // "BoardUnit" on layer 8 gives 256 and "PlayerInput" on layer 10 gives 1024; GetMask combines
  // them to 1280.
  return 1u << layer;
}

}  // namespace Engine
