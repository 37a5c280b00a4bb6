/*
 * Stores a scene's colliders and answers overlap and ray queries by testing them one after
 * another. The two public add methods check the id, build the collider and pass it to Add, which
 * records it twice: colliders_ owns it in registration order, byId_ points at the same object for
 * lookup by id. Both must change together, or a lookup could return a dangling pointer. Queries
 * validate their arguments first, then skip disabled colliders and unselected layers before doing
 * any geometry.
 */
#include "platform/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Must run before Add: emplace leaves an existing entry alone, so a repeated id would put a
// collider in colliders_ that byId_ can't reach.
void RequireNewId(const std::unordered_map<int, Collider*>& byId, int instanceId) {
  if (byId.contains(instanceId)) {
    throw std::invalid_argument("PhysicsWorld: a collider with instance id " + std::to_string(instanceId) +
                                " is already registered");
  }
}

// The squared distance from a point to a box's rectangle (its plane at the centre's depth).
double SquaredDistanceToBox(const Collider& box, Vector3 point) {
  const Vector3 center = box.Center();
  const Vector2 half = box.BoxSize() * 0.5f;
  // An offset within the half size comes out negative and is raised to 0, so a point in front of
  // the rectangle has only its depth left. With the centre at x = 0 and half.x = 1, a point at x =
  // 3 gives dx = 2 and one at x = 0.5 gives 0.
  const double dx = std::max(std::fabs(static_cast<double>(point.x) - center.x) - half.x, 0.0);
  const double dy = std::max(std::fabs(static_cast<double>(point.y) - center.y) - half.y, 0.0);
  const double dz = static_cast<double>(point.z) - center.z;
  return dx * dx + dy * dy + dz * dz;
}

// Where along the unit-length ray it first meets the collider, or nothing.
std::optional<double> RayEntry(const Collider& collider, Vector3 origin, Vector3 unitDirection) {
  const Vector3 center = collider.Center();
  if (collider.Shape() == ColliderShape::Sphere) {
    const double mx = static_cast<double>(origin.x) - center.x;
    const double my = static_cast<double>(origin.y) - center.y;
    const double mz = static_cast<double>(origin.z) - center.z;
    // Solves t^2 + 2bt + c = 0, where the unit direction makes the leading factor 1. Aimed from 5
    // units away straight at a sphere of radius 1, b = -5 and c = 24, so the discriminant is 1 and
    // the nearer root is t = 4.
    const double b = mx * unitDirection.x + my * unitDirection.y + mz * unitDirection.z;
    const double r = collider.Radius();
    const double c = mx * mx + my * my + mz * mz - r * r;
    if (c <= 0.0) return 0.0;  // the origin is inside
    if (b > 0.0) return std::nullopt;  // outside and pointing away
    const double discriminant = b * b - c;
    if (discriminant < 0.0) return std::nullopt;
    return -b - std::sqrt(discriminant);
  }
  if (unitDirection.z == 0.0f) return std::nullopt;
  // t is the length travelled along the ray, not the depth. A plane 10 ahead in z, met with unit z
  // = 0.8, gives t = 12.5; with unit x = 0.6 the crossing lies 7.5 to the side.
  const double t = (static_cast<double>(center.z) - origin.z) / unitDirection.z;
  if (t < 0.0) return std::nullopt;
  const Vector2 half = collider.BoxSize() * 0.5f;
  const double px = origin.x + unitDirection.x * t;
  const double py = origin.y + unitDirection.y * t;
  if (std::fabs(px - center.x) > half.x || std::fabs(py - center.y) > half.y) return std::nullopt;
  return t;
}

}  // namespace

Collider& PhysicsWorld::AddSphereCollider(SphereColliderDesc desc) {
  RequireNewId(byId_, desc.instanceId);
  return Add(std::unique_ptr<Collider>(new Collider(std::move(desc))));
}

Collider& PhysicsWorld::AddBoxCollider(BoxColliderDesc desc) {
  RequireNewId(byId_, desc.instanceId);
  return Add(std::unique_ptr<Collider>(new Collider(std::move(desc))));
}

Collider& PhysicsWorld::Add(std::unique_ptr<Collider> collider) {
  Collider& added = *collider;
  // Growing the vector moves only the unique_ptrs, so pointers in byId_ and references handed out
  // stay valid until removal.
  colliders_.push_back(std::move(collider));
  byId_.emplace(added.InstanceId(), &added);
  return added;
}

bool PhysicsWorld::RemoveCollider(int instanceId) {
  const auto found = byId_.find(instanceId);
  if (found == byId_.end()) return false;
  // Read before the erase, which invalidates found.
  const Collider* target = found->second;
  byId_.erase(found);
  // erase (not swap-and-pop) keeps the registration order the queries report in.
  colliders_.erase(std::find_if(colliders_.begin(), colliders_.end(),
                                [target](const std::unique_ptr<Collider>& c) { return c.get() == target; }));
  return true;
}

Collider* PhysicsWorld::FindCollider(int instanceId) const {
  const auto found = byId_.find(instanceId);
  return found == byId_.end() ? nullptr : found->second;
}

int PhysicsWorld::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                        uint32_t layerMask) const {
  if (!IsFinite(center)) {
    throw std::invalid_argument("PhysicsWorld::OverlapSphereNonAlloc: the centre must be finite");
  }
  if (!std::isfinite(radius) || radius < 0.0f) {
    throw std::invalid_argument("PhysicsWorld::OverlapSphereNonAlloc: radius " + std::to_string(radius) +
                                " must be finite and not negative");
  }
  size_t count = 0;
  for (const auto& collider : colliders_) {
    // An empty span stops here at once, so the call returns 0 after checking its arguments.
    if (count == results.size()) break;
    if (!collider->IsEnabled() || (layerMask & (1u << collider->Layer())) == 0) continue;
    if (collider->Shape() == ColliderShape::Box) {
      const double reach = radius;
      if (SquaredDistanceToBox(*collider, center) <= reach * reach) results[count++] = collider.get();
      continue;
    }
    const Vector3 other = collider->Center();
    // In double, so that spheres that exactly touch are not lost to float rounding of the squares.
    const double dx = static_cast<double>(other.x) - center.x;
    const double dy = static_cast<double>(other.y) - center.y;
    const double dz = static_cast<double>(other.z) - center.z;
    const double reach = static_cast<double>(collider->Radius()) + radius;
    if (dx * dx + dy * dy + dz * dz <= reach * reach) results[count++] = collider.get();
  }
  return static_cast<int>(count);
}

std::vector<ColliderHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                uint32_t layerMask) const {
  if (!IsFinite(origin) || !IsFinite(direction)) {
    throw std::invalid_argument("PhysicsWorld::RaycastAll: the origin and direction must be finite");
  }
  const float length = direction.magnitude();
  // The negated comparison also refuses NaN, and the second test a finite direction whose length
  // overflows to infinity.
  if (!(length > 0.0f) || !std::isfinite(length)) {
    throw std::invalid_argument("PhysicsWorld::RaycastAll: the direction must not be zero");
  }
  if (std::isnan(maxDistance) || maxDistance < 0.0f) {
    throw std::invalid_argument("PhysicsWorld::RaycastAll: maxDistance " + std::to_string(maxDistance) +
                                " must not be negative");
  }
  const Vector3 unit = direction / length;
  std::vector<ColliderHit> hits;
  for (const auto& collider : colliders_) {
    if (!collider->IsEnabled() || (layerMask & (1u << collider->Layer())) == 0) continue;
    const std::optional<double> entry = RayEntry(*collider, origin, unit);
    // Compared in double, before the entry is rounded to float for the result.
    if (!entry || *entry > maxDistance) continue;
    const auto distance = static_cast<float>(*entry);
    hits.push_back({collider.get(), origin + unit * distance, distance});
  }
  // Ties are to be expected, since each sphere that contains the origin reports 0; a plain sort
  // could reorder them.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const ColliderHit& a, const ColliderHit& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace Engine
