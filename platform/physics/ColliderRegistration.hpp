#pragma once

#include "platform/physics/Collider.hpp"

namespace Engine {

// A collider component's entry in this thread's physics world: added when the component is
// enabled, removed when it is disabled and, at the latest, when it goes away.
class ColliderRegistration {
 public:
  ColliderRegistration() = default;
  ~ColliderRegistration() { Remove(); }
  ColliderRegistration(const ColliderRegistration&) = delete;
  ColliderRegistration& operator=(const ColliderRegistration&) = delete;

  bool IsRegistered() const { return registered_; }
  // Adds the collider unless this entry already holds one.
  void Add(SphereColliderDesc desc);
  void Add(BoxColliderDesc desc);
  // The registered collider, or null.
  Collider* Get() const;
  void Remove();

 private:
  int instanceId_ = 0;
  bool registered_ = false;
};

}  // namespace Engine
