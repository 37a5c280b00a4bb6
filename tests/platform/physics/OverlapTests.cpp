/*
 * Registers colliders in a PhysicsWorld and checks which of them a sphere query writes into the
 * caller's buffer, in what order and under which layer mask. A query returns how many entries it
 * wrote, and just that many leading entries are meaningful. Most tests build their own world, but
 * the layer names behind LayerMask are one shared table, so a test that changes it must put it
 * back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/physics/LayerMask.hpp"
#include "platform/physics/PhysicsWorld.hpp"

using Engine::Collider;
using Engine::LayerMask;
using Engine::PhysicsWorld;
using Engine::SphereColliderDesc;
using Engine::Vector3;

namespace {

SphereColliderDesc Sphere(int id, Vector3 center, float radius, int layer = 0, void* owner = nullptr) {
  SphereColliderDesc desc;
  desc.instanceId = id;
  // The world takes a function for the centre, not a value; this one captures a copy and so
  // describes a collider that never moves.
  desc.center = [center] { return center; };
  desc.radius = radius;
  desc.layer = layer;
  desc.userData = owner;
  return desc;
}

// Reads the first count entries and no more, since the slots after them are still null in a
// zero-initialised buffer.
std::vector<int> Ids(const std::array<Collider*, 100>& buffer, int count) {
  std::vector<int> ids;
  for (int i = 0; i < count; ++i) ids.push_back(buffer[static_cast<size_t>(i)]->InstanceId());
  return ids;
}

}  // namespace

TEST(OverlapSphere, TableOfSingleColliderCases) {
  struct Case {
    const char* name;
    Vector3 colliderCenter;
    float colliderRadius;
    int layer;
    bool enabled;
    Vector3 queryCenter;
    float queryRadius;
    uint32_t mask;
    int expected;
  };
  const uint32_t all = LayerMask::AllLayers;
  // A collider is hit when the distance between the centres is at most the sum of the radii. On
  // the 3-4-5 diagonal the distance is 5 and the radii are 2 + 3, so touching counts; 2.001
  // against 1 + 1 misses. Depth counts too: 2.5 along z is more than 2.
  const Case cases[] = {
      {"inside", {0.5f, 0.2f, 0.0f}, 0.1f, 0, true, {0, 0, 0}, 1.0f, all, 1},
      {"query inside a large collider", {0, 0, 0}, 10.0f, 0, true, {1, 1, 0}, 0.1f, all, 1},
      {"touching along x", {2, 0, 0}, 1.0f, 0, true, {0, 0, 0}, 1.0f, all, 1},
      {"touching on a 3-4-5 diagonal", {3, 4, 0}, 2.0f, 0, true, {0, 0, 0}, 3.0f, all, 1},
      {"just apart", {2.001f, 0, 0}, 1.0f, 0, true, {0, 0, 0}, 1.0f, all, 0},
      {"far outside", {-40, 30, 0}, 1.0f, 0, true, {0, 0, 0}, 5.0f, all, 0},
      {"apart in depth only", {0, 0, 2.5f}, 1.0f, 0, true, {0, 0, 0}, 1.0f, all, 0},
      {"zero query radius at the centre", {1, 1, 0}, 0.5f, 0, true, {1, 1, 0}, 0.0f, all, 1},
      {"layer in the mask", {0, 0, 0}, 1.0f, 8, true, {0, 0, 0}, 1.0f, LayerMask::GetMask("BoardUnit"), 1},
      {"layer excluded by the mask", {0, 0, 0}, 1.0f, 8, true, {0, 0, 0}, 1.0f,
       LayerMask::GetMask("AbilityEntity"), 0},
      {"layer 31 in an all mask", {0, 0, 0}, 1.0f, 31, true, {0, 0, 0}, 1.0f, all, 1},
      {"empty mask", {0, 0, 0}, 1.0f, 0, true, {0, 0, 0}, 1.0f, 0u, 0},
      {"disabled collider", {0, 0, 0}, 1.0f, 0, false, {0, 0, 0}, 1.0f, all, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each row lets every row register the same id 7.
    PhysicsWorld world;
    SphereColliderDesc desc = Sphere(7, c.colliderCenter, c.colliderRadius, c.layer);
    desc.enabled = c.enabled;
    Collider& collider = world.AddSphereCollider(std::move(desc));
    std::array<Collider*, 100> buffer{};
    const int count = world.OverlapSphereNonAlloc(c.queryCenter, c.queryRadius, buffer, c.mask);
    ASSERT_EQ(count, c.expected);
    if (count == 1) {
      EXPECT_EQ(buffer[0], &collider);
    }
  }
}

TEST(OverlapSphere, ResultsComeInRegistrationOrderAndStopAtTheBufferSize) {
  PhysicsWorld world;
  // All 120 spheres sit on the query point, so the buffer size alone limits the result: ids 1000
  // to 1099 are written and the last 20 registered are dropped without an error.
  for (int id = 0; id < 120; ++id) world.AddSphereCollider(Sphere(1000 + id, {0, 0, 0}, 0.5f));
  std::array<Collider*, 100> buffer{};
  ASSERT_EQ(world.OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer), 100);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(buffer[static_cast<size_t>(i)]->InstanceId(), 1000 + i);

  std::array<Collider*, 3> small{};
  EXPECT_EQ(world.OverlapSphereNonAlloc({0, 0, 0}, 1.0f, small), 3);
  // An empty buffer is a valid argument and gives 0.
  EXPECT_EQ(world.OverlapSphereNonAlloc({0, 0, 0}, 1.0f, std::span<Collider*>{}), 0);
}

TEST(OverlapSphere, TwoCollidersOfOneOwnerAreBothReturned) {
  PhysicsWorld world;
  // The values of these two are never used; their addresses serve as distinct owners.
  int unit = 0;
  int other = 0;
  world.AddSphereCollider(Sphere(10, {0, 0, 0}, 0.5f, 8, &unit));
  world.AddSphereCollider(Sphere(11, {5, 0, 0}, 0.5f, 8, &other));
  // Its centre is 0.5 away, within 1 + 0.25, while collider 11 at distance 5 is beyond 1 + 0.5.
  // Hits are not merged by owner, so a caller that wants each unit once has to do that itself.
  world.AddSphereCollider(Sphere(12, {0.5f, 0, 0}, 0.25f, 8, &unit));  // e.g. on a child object
  std::array<Collider*, 100> buffer{};
  const int count = world.OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer, LayerMask::GetMask("BoardUnit"));
  ASSERT_EQ(count, 2);
  EXPECT_EQ(Ids(buffer, count), (std::vector<int>{10, 12}));
  EXPECT_EQ(buffer[0]->UserData(), &unit);
  EXPECT_EQ(buffer[1]->UserData(), &unit);
}

TEST(OverlapSphere, CentreIsReadFromTheProviderAtQueryTime) {
  PhysicsWorld world;
  Vector3 position{10, 0, 0};
  SphereColliderDesc desc;
  desc.instanceId = 1;
  // Captured by reference, so moving the variable moves the collider without telling the world.
  // The variable has to be alive at every query.
  desc.center = [&position] { return position; };
  desc.radius = 0.5f;
  world.AddSphereCollider(std::move(desc));
  std::array<Collider*, 100> buffer{};
  EXPECT_EQ(world.OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer), 0);
  // The distance drops from 10 to 1.2, which is within 1 + 0.5.
  position = Vector3{1.2f, 0, 0};
  EXPECT_EQ(world.OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer), 1);
}

TEST(OverlapSphere, ChangesAfterRegistrationApply) {
  PhysicsWorld world;
  Collider& collider = world.AddSphereCollider(Sphere(1, {3, 0, 0}, 0.5f));
  std::array<Collider*, 100> buffer{};
  EXPECT_EQ(world.OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer), 0);
  // At distance 3 the old radius reached 1 + 0.5; the new one reaches 1 + 2, which just touches.
  collider.SetRadius(2.0f);
  EXPECT_EQ(world.OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer), 1);
  // Layer 9 is AbilityEntity, so the same collider drops out of one mask and appears in the other.
  collider.SetLayer(9);
  EXPECT_EQ(world.OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer, LayerMask::GetMask("BoardUnit")), 0);
  EXPECT_EQ(world.OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer, LayerMask::GetMask("AbilityEntity")), 1);
  collider.SetEnabled(false);
  EXPECT_EQ(world.OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer), 0);
}

TEST(OverlapSphere, RemovedCollidersAreGoneAndReaddedOnesComeLast) {
  PhysicsWorld world;
  for (int id = 1; id <= 3; ++id) world.AddSphereCollider(Sphere(id, {0, 0, 0}, 1.0f));
  EXPECT_TRUE(world.RemoveCollider(1));
  // The id is already gone, which is reported as false, not as an exception.
  EXPECT_FALSE(world.RemoveCollider(1));
  EXPECT_EQ(world.FindCollider(1), nullptr);
  // Removal frees the id for use again, but the new collider does not get the old place back: the
  // order becomes 2, 3, 1.
  world.AddSphereCollider(Sphere(1, {0, 0, 0}, 1.0f));
  std::array<Collider*, 100> buffer{};
  const int count = world.OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer);
  EXPECT_EQ(Ids(buffer, count), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(world.ColliderCount(), 3);
  ASSERT_NE(world.FindCollider(3), nullptr);
  EXPECT_EQ(world.FindCollider(3)->InstanceId(), 3);
}

TEST(OverlapSphere, BadRegistrationsAreRefused) {
  PhysicsWorld world;
  world.AddSphereCollider(Sphere(1, {0, 0, 0}, 1.0f));
  // The id alone makes it a duplicate; the different centre does not help.
  EXPECT_THROW(world.AddSphereCollider(Sphere(1, {5, 0, 0}, 1.0f)), std::invalid_argument);
  // The centre function is left unset, and the refusal comes at registration, not at the first
  // query.
  SphereColliderDesc noCentre;
  noCentre.instanceId = 2;
  EXPECT_THROW(world.AddSphereCollider(std::move(noCentre)), std::invalid_argument);
  EXPECT_THROW(world.AddSphereCollider(Sphere(3, {0, 0, 0}, -0.1f)), std::invalid_argument);
  // NaN compares false with everything, so a plain test for a radius below zero would let it
  // through.
  EXPECT_THROW(world.AddSphereCollider(Sphere(4, {0, 0, 0}, std::nanf(""))), std::invalid_argument);
  // Layers run from 0 to 31, one for each bit of the 32-bit mask.
  EXPECT_THROW(world.AddSphereCollider(Sphere(5, {0, 0, 0}, 1.0f, 32)), std::out_of_range);
  EXPECT_THROW(world.AddSphereCollider(Sphere(6, {0, 0, 0}, 1.0f, -1)), std::out_of_range);
  EXPECT_EQ(world.ColliderCount(), 1);  // nothing half-registered

  Collider& collider = *world.FindCollider(1);
  EXPECT_THROW(collider.SetRadius(-1.0f), std::invalid_argument);
  EXPECT_THROW(collider.SetLayer(32), std::out_of_range);
  // A refused setter leaves the old value in place.
  EXPECT_EQ(collider.Radius(), 1.0f);
  EXPECT_EQ(collider.Layer(), 0);
}

TEST(OverlapSphere, BadQueriesAreRefused) {
  PhysicsWorld world;
  std::array<Collider*, 100> buffer{};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // A bad query throws where returning 0 would look like an ordinary miss.
  EXPECT_THROW(world.OverlapSphereNonAlloc({0, 0, 0}, -1.0f, buffer), std::invalid_argument);
  EXPECT_THROW(world.OverlapSphereNonAlloc({0, 0, 0}, nan, buffer), std::invalid_argument);
  EXPECT_THROW(world.OverlapSphereNonAlloc({nan, 0, 0}, 1.0f, buffer), std::invalid_argument);
  EXPECT_THROW(world.OverlapSphereNonAlloc({0, inf, 0}, 1.0f, buffer), std::invalid_argument);
}

TEST(OverlapLayerMask, DefaultLayersAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("BoardUnit"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("AbilityEntity"), 9);
  EXPECT_EQ(LayerMask::NameToLayer("PlayerInput"), 10);
  // An unknown name, the empty one included, gives -1 here, whereas GetMask throws for it, so a
  // misspelt layer cannot quietly turn into an empty mask.
  EXPECT_EQ(LayerMask::NameToLayer("Nothing here"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(8), "BoardUnit");
  // Layer 5 is in range but has no name, which gives an empty string; 32 is out of range and
  // throws.
  EXPECT_EQ(LayerMask::LayerToName(5), "");
  EXPECT_THROW(LayerMask::LayerToName(32), std::out_of_range);

  EXPECT_EQ(LayerMask::GetMask("Default"), 1u);
  EXPECT_EQ(LayerMask::GetMask("BoardUnit"), 1u << 8);
  // Names may be passed as literals and std::string together; the result is the OR of their bits,
  // here 256 | 512 = 768.
  EXPECT_EQ(LayerMask::GetMask("BoardUnit", std::string("AbilityEntity")), (1u << 8) | (1u << 9));
  EXPECT_EQ(LayerMask::GetMask("PlayerInput"), 1u << 10);
  EXPECT_EQ(LayerMask::GetMask(), 0u);
  EXPECT_THROW(LayerMask::GetMask("BoardUnits"), std::invalid_argument);
}

TEST(OverlapLayerMask, NamingALayer) {
  LayerMask::SetLayerName(12, "Projectile");
  EXPECT_EQ(LayerMask::NameToLayer("Projectile"), 12);
  EXPECT_EQ(LayerMask::GetMask("Projectile", "BoardUnit"), (1u << 12) | (1u << 8));
  // A name can belong to one layer at a time, whether it was built in or added later.
  EXPECT_THROW(LayerMask::SetLayerName(13, "Projectile"), std::invalid_argument);
  EXPECT_THROW(LayerMask::SetLayerName(13, "BoardUnit"), std::invalid_argument);
  // Layer 0 is a valid layer, but its name cannot be changed.
  EXPECT_THROW(LayerMask::SetLayerName(0, "Ground"), std::out_of_range);
  EXPECT_THROW(LayerMask::SetLayerName(32, "Ground"), std::out_of_range);
  // An empty name clears the entry. The checks above are EXPECT and not ASSERT, so this line is
  // reached even when one of them fails.
  LayerMask::SetLayerName(12, "");  // the table is shared: leave it as the other tests expect
  EXPECT_EQ(LayerMask::NameToLayer("Projectile"), -1);
  EXPECT_THROW(LayerMask::GetMask("Projectile"), std::invalid_argument);
}
