/*
 * Turns a layer name into a one-bit mask: layer 5 gives 1 << 5 = 32, a negative index gives 0.
 */
#include "battle_view/arena/PhysicsLayer.hpp"

#include "platform/physics/LayerMask.hpp"

namespace Vantorel {

uint32_t PhysicsLayer::GetMask(std::string_view layerName) {
  const int layer = Engine::LayerMask::NameToLayer(layerName);
  return layer < 0 ? 0u : (1u << static_cast<uint32_t>(layer));
}

}  // namespace Vantorel
