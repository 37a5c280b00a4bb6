#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/physics/ColliderRegistration.hpp"
#include "platform/core/Vector.hpp"

namespace Engine {

class FieldReader;

// A rectangle in the x/y plane at its object's depth that ray casts and overlap queries
// (Physics) find while the collider is enabled and its object active. `center` is an offset
// from the object's position and `size` the width and height, both in the object's units: the
// object's world scale is applied to them, its rotation is not (the board is seen straight on).
// The collider takes its object's layer when it becomes enabled.
//
//   {"$type": "BoxCollider", "center": [0, 0.25], "size": [1, 1.5]}
class BoxCollider final : public Behaviour {
 public:
  BoxCollider() = default;

  Vector2 center() const { return center_; }
  // std::invalid_argument unless finite.
  void SetCenter(Vector2 center);
  Vector2 size() const { return size_; }
  // std::invalid_argument unless finite and not negative.
  void SetSize(Vector2 size);

  // The world centre and the world width and height.
  Vector3 worldCenter() const;
  Vector2 worldSize() const;

  void Deserialize(const FieldReader& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 center_ = Vector2::zero();
  Vector2 size_ = Vector2::one();
  ColliderRegistration registration_;
};

}  // namespace Engine
