/*
 * Ties a component to its physics world entry by instance id; a flag turns repeated Add and Remove
 * calls into no-ops.
 */
#include "platform/physics/ColliderRegistration.hpp"

#include <utility>

#include "platform/physics/Physics.hpp"

namespace Engine {

void ColliderRegistration::Add(SphereColliderDesc desc) {
  if (registered_) return;
  instanceId_ = desc.instanceId;
  Physics::World().AddSphereCollider(std::move(desc));
  // Set last, so an exception while adding leaves the entry unregistered.
  registered_ = true;
}

void ColliderRegistration::Add(BoxColliderDesc desc) {
  if (registered_) return;
  instanceId_ = desc.instanceId;
  Physics::World().AddBoxCollider(std::move(desc));
  registered_ = true;
}

Collider* ColliderRegistration::Get() const {
  return registered_ ? Physics::World().FindCollider(instanceId_) : nullptr;
}

void ColliderRegistration::Remove() {
  if (!registered_) return;
  // The world is thread_local, so this must run on the thread that called Add.
  Physics::World().RemoveCollider(instanceId_);
  registered_ = false;
}

}  // namespace Engine
