/*
 * Checks which sphere colliders an overlap query reports and how the result fits into a buffer
 * given by the caller. Sphere creates an object with a collider, and the tests then move, disable
 * or destroy objects and query again, mostly without stepping a frame, so queries have to reflect
 * such changes at once.
 */
#include <gtest/gtest.h>
#include "platform/storage/StoragePaths.hpp"

#include <array>

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::GameObject;
using Engine::Physics;
using Engine::SphereCollider;
using Engine::Vector3;
using Vantorel::Testing::EngineHost;

namespace {

SphereCollider* Sphere(const char* name, Vector3 at, float radius, int layer = 0, GameObject* parent = nullptr) {
  GameObject* object = GameObject::Create(name, parent);
  object->SetLayer(layer);
  // Set after parenting and in world space: a child given its parent's position sits exactly on
  // the parent.
  object->transform().SetPosition(at);
  auto* sphere = object->AddComponent<SphereCollider>();
  sphere->SetRadius(radius);
  return sphere;
}

}  // namespace

TEST(SphereCollider, OverlapQueriesFindEnabledCollidersOnActiveObjectsByLayer) {
  EngineHost host{Engine::StoragePaths::DefaultStreamingAssetsPath()};
  const int unitLayer = Engine::LayerMask::NameToLayer("BoardUnit");
  GameObject* unit = GameObject::Create("Unit");
  unit->transform().SetPosition({2, 0, 0});
  SphereCollider* hit = Sphere("Hit", {2, 0, 0}, 0.5f, unitLayer, unit);
  SphereCollider* far = Sphere("Far", {9, 0, 0}, 0.5f, unitLayer);
  SphereCollider* other = Sphere("Other layer", {0, 1, 0}, 0.5f, 0);
  std::array<SphereCollider*, 100> buffer{};

  // Hit is 2 away, exactly 1.5 plus its radius of 0.5, so touching counts as overlap; Far at 9
  // stays out.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.5f, buffer), 2);
  EXPECT_EQ(buffer[0], hit);
  EXPECT_EQ(buffer[1], other);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.5f, buffer, Engine::LayerMask::GetMask("BoardUnit")), 1);

  // Only the parent is moved, and Hit goes with it to where Far already stands.
  unit->transform().SetPosition({9, 0, 0});
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.5f, buffer, Engine::LayerMask::GetMask("BoardUnit")), 0)
      << "the centre follows the object";
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({9, 0, 0}, 0.1f, buffer), 2);

  far->SetEnabled(false);
  other->gameObject().SetActive(false);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({9, 0, 0}, 0.1f, buffer), 1);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 1, 0}, 0.1f, buffer), 0);

  Engine::Object::Destroy(hit);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({9, 0, 0}, 0.1f, buffer), 0) << "destroyed this frame: gone already";
  host.StepFrame();
  // Far and Other still exist, but a disabled collider or one on an inactive object is not
  // counted.
  EXPECT_EQ(Physics::World().ColliderCount(), 0);
  EXPECT_THROW(Physics::OverlapSphereNonAlloc({0, 0, 0}, -1.0f, buffer), std::invalid_argument);
  EXPECT_THROW(far->SetRadius(-0.5f), std::invalid_argument);
}

TEST(SphereCollider, TheCallersBufferBoundsTheResults) {
  EngineHost host{Engine::StoragePaths::DefaultStreamingAssetsPath()};
  for (int i = 0; i < 120; ++i) Sphere("Crowd", {0, 0, 0}, 0.5f);
  std::array<SphereCollider*, 100> buffer{};
  // All 120 spheres overlap, yet the result is the number written to the buffer, not the number
  // that match.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer), 100);
}
