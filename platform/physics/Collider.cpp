/*
 * Turns a sphere or box description into a collider, refusing missing providers and bad numbers.
 * What the providers return is not checked here, since it is read only when asked for.
 */
#include "platform/physics/Collider.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/physics/LayerMask.hpp"

namespace Engine {

Collider::Collider(SphereColliderDesc desc)
    : instanceId_(desc.instanceId),
      shape_(ColliderShape::Sphere),
      center_(std::move(desc.center)),
      enabled_(desc.enabled),
      userData_(desc.userData) {
  if (!center_) {
    throw std::invalid_argument("Collider " + std::to_string(instanceId_) + ": a centre provider is required");
  }
  // Going through the setter applies the same check as a later change; instanceId_ is already set
  // for its error text.
  SetRadius(desc.radius);
  SetLayer(desc.layer);
}

Collider::Collider(BoxColliderDesc desc)
    : instanceId_(desc.instanceId),
      shape_(ColliderShape::Box),
      center_(std::move(desc.center)),
      size_(std::move(desc.size)),
      enabled_(desc.enabled),
      userData_(desc.userData) {
  if (!center_ || !size_) {
    throw std::invalid_argument("Collider " + std::to_string(instanceId_) +
                                ": a box needs a centre provider and a size provider");
  }
  SetLayer(desc.layer);
}

Vector2 Collider::BoxSize() const {
  // A sphere's size_ is empty, and calling an empty std::function throws std::bad_function_call.
  if (shape_ != ColliderShape::Box) return Vector2::zero();
  const Vector2 size = size_();
  return {std::fabs(size.x), std::fabs(size.y)};
}

void Collider::SetRadius(float radius) {
  // NaN would pass the comparison with 0 alone.
  if (!std::isfinite(radius) || radius < 0.0f) {
    throw std::invalid_argument("Collider " + std::to_string(instanceId_) + ": radius " +
                                std::to_string(radius) + " must be finite and not negative");
  }
  radius_ = radius;
}

void Collider::SetLayer(int layer) {
  // A layer is a bit position in LayerMask's 32-bit masks, so 31 is the last that fits.
  if (layer < 0 || layer >= LayerMask::kLayerCount) {
    throw std::out_of_range("Collider " + std::to_string(instanceId_) + ": layer " + std::to_string(layer) +
                            " is outside 0..31");
  }
  layer_ = layer;
}

}  // namespace Engine
