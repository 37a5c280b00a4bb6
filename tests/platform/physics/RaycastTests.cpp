/*
 * Casts rays through hand-placed colliders and checks which are hit, in what order and where. The
 * first tests use a PhysicsWorld directly, with colliders described by functions for centre and
 * size. The component tests go through GameObjects and the static Physics functions instead, so
 * there the collider's place and size come from the object's transform, and its presence from the
 * enabled and active state.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::BoxColliderDesc;
using Engine::ColliderHit;
using Engine::GameObject;
using Engine::LayerMask;
using Engine::Physics;
using Engine::PhysicsWorld;
using Engine::SphereColliderDesc;
using Engine::Vector2;
using Engine::Vector3;
using Vantorel::Testing::EngineHost;

namespace {

// As a maximum distance this means a ray without an end; as a coordinate it has to be refused.
constexpr float kInf = std::numeric_limits<float>::infinity();

void AddSphere(PhysicsWorld& world, int id, Vector3 center, float radius, int layer = 0) {
  SphereColliderDesc desc;
  desc.instanceId = id;
  desc.center = [center] { return center; };
  desc.radius = radius;
  desc.layer = layer;
  world.AddSphereCollider(std::move(desc));
}

// A box has a width and a height but no depth: it is a flat rectangle in the plane z = center.z.
// Its size is read through a function, like its centre.
void AddBox(PhysicsWorld& world, int id, Vector3 center, Vector2 size, int layer = 0) {
  BoxColliderDesc desc;
  desc.instanceId = id;
  desc.center = [center] { return center; };
  desc.size = [size] { return size; };
  desc.layer = layer;
  world.AddBoxCollider(std::move(desc));
}

std::vector<int> Ids(const std::vector<ColliderHit>& hits) {
  std::vector<int> ids;
  for (const ColliderHit& hit : hits) ids.push_back(hit.collider->InstanceId());
  return ids;
}

}  // namespace

TEST(RaycastAll, HitsEveryColliderAlongTheRayNearestFirstWithinTheMaskAndDistance) {
  PhysicsWorld world;
  const int unit = LayerMask::NameToLayer("BoardUnit");
  const int input = LayerMask::NameToLayer("PlayerInput");
  // Registered far to near, so the order cannot come from registration.
  AddBox(world, 1, {0, 0, 5}, {2, 2}, unit);
  // The ray at x = 0 passes 0.5 beside the centre and enters at z = 3 - sqrt(1 - 0.25), about
  // 2.13, which lies between the boxes at z = 1 and z = 5.
  AddSphere(world, 2, {0.5f, 0, 3}, 1.0f, input);
  AddBox(world, 3, {0, 0, 1}, {1, 1}, unit);
  AddBox(world, 4, {3, 0, 2}, {1, 1}, unit);  // beside the ray
  AddBox(world, 5, {0, 0, -4}, {9, 9}, unit);  // behind the origin

  struct Case {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    uint32_t mask;
    std::vector<int> expected;
  };
  // From z = -1, a length of 4 ends at z = 3, past the small box and the sphere's entry but short
  // of the box at 5; a length of 6 ends exactly on it and counts. At (-0.8, 0.8) the ray is
  // outside the small box's half size of 0.5 but inside the large one's 1. The ray pointing away
  // stops at z = -3, before the box at -4.
  const Case cases[] = {
      {"every layer", {0, 0, -1}, {0, 0, 1}, kInf, LayerMask::AllLayers, {3, 2, 1}},
      {"direction not of unit length", {0, 0, -1}, {0, 0, 7}, kInf, LayerMask::AllLayers, {3, 2, 1}},
      {"BoardUnit only", {0, 0, -1}, {0, 0, 1}, kInf, LayerMask::GetMask("BoardUnit"), {3, 1}},
      {"PlayerInput only", {0, 0, -1}, {0, 0, 1}, kInf, LayerMask::GetMask("PlayerInput"), {2}},
      {"both named layers", {0, 0, -1}, {0, 0, 1}, kInf, LayerMask::GetMask("BoardUnit", "PlayerInput"), {3, 2, 1}},
      {"empty mask", {0, 0, -1}, {0, 0, 1}, kInf, 0u, {}},
      {"short ray", {0, 0, -1}, {0, 0, 1}, 4.0f, LayerMask::AllLayers, {3, 2}},
      {"reaches exactly the far box", {0, 0, -1}, {0, 0, 1}, 6.0f, LayerMask::AllLayers, {3, 2, 1}},
      {"zero length at a box's plane", {0, 0, 1}, {0, 0, 1}, 0.0f, LayerMask::AllLayers, {3}},
      {"ray pointing away", {0, 0, -1}, {0, 0, -1}, 2.0f, LayerMask::AllLayers, {}},
      {"beside the small box and the sphere, through the large", {-0.8f, 0.8f, -1}, {0, 0, 1}, kInf, LayerMask::AllLayers, {1}},
      {"on the small box's edge", {0.5f, -0.5f, -1}, {0, 0, 1}, kInf, LayerMask::AllLayers, {3, 2, 1}},
      {"along the boxes' plane", {-5, 0, 1}, {1, 0, 0}, kInf, LayerMask::AllLayers, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list is compared as a whole, so a wrong order fails just like a missing or extra hit.
    EXPECT_EQ(Ids(world.RaycastAll(c.origin, c.direction, c.maxDistance, c.mask)), c.expected);
  }
}

TEST(RaycastAll, ReportsWhereAndHowFarTheRayFirstMeetsEachCollider) {
  PhysicsWorld world;
  AddSphere(world, 1, {0, 0, 4}, 1.0f);
  AddBox(world, 2, {0, 0, 6}, {4, 4});
  AddSphere(world, 3, {0, 0, 0}, 2.0f);  // the origin is inside it

  const std::vector<ColliderHit> hits = world.RaycastAll({0, 0, 0}, {0, 0, 1}, kInf);
  ASSERT_EQ(Ids(hits), (std::vector<int>{3, 1, 2}));
  // A ray that starts inside a sphere meets it at once: distance 0, with the origin as the point,
  // which puts it ahead of the others.
  EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[0].point, (Vector3{0, 0, 0}));
  // The near surface counts, not the centre: 4 - 1 = 3. The flat box is met at its own plane, 6.
  EXPECT_FLOAT_EQ(hits[1].distance, 3.0f);
  EXPECT_EQ(hits[1].point, (Vector3{0, 0, 3}));
  EXPECT_FLOAT_EQ(hits[2].distance, 6.0f);
  EXPECT_EQ(hits[2].point, (Vector3{0, 0, 6}));

  // Equal distances keep the order the colliders were added in.
  PhysicsWorld tied;
  // Id 7 is added before id 5, so sorting ties by id would give the opposite order.
  AddBox(tied, 7, {0, 0, 2}, {1, 1});
  AddBox(tied, 5, {0, 0, 2}, {3, 3});
  EXPECT_EQ(Ids(tied.RaycastAll({0, 0, 0}, {0, 0, 1}, kInf)), (std::vector<int>{7, 5}));
}

TEST(RaycastAll, RefusesRaysThatAreNotRays) {
  PhysicsWorld world;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A direction of zero length points nowhere, so there is nothing to cast along.
  EXPECT_THROW(world.RaycastAll({0, 0, 0}, {0, 0, 0}, 1.0f), std::invalid_argument);
  EXPECT_THROW(world.RaycastAll({nan, 0, 0}, {0, 0, 1}, 1.0f), std::invalid_argument);
  EXPECT_THROW(world.RaycastAll({0, 0, 0}, {0, kInf, 1}, 1.0f), std::invalid_argument);
  EXPECT_THROW(world.RaycastAll({0, 0, 0}, {0, 0, 1}, -1.0f), std::invalid_argument);
  EXPECT_THROW(world.RaycastAll({0, 0, 0}, {0, 0, 1}, nan), std::invalid_argument);
  // The centre is given but the size function is not, and registration refuses the box.
  BoxColliderDesc noSize;
  noSize.instanceId = 1;
  noSize.center = [] { return Vector3{}; };
  EXPECT_THROW(world.AddBoxCollider(std::move(noSize)), std::invalid_argument);
}

TEST(BoxColliderComponent, FollowsItsObjectWithScaleAndOffsetAndLeavesWhenDisabledOrDestroyed) {
  EngineHost host{Engine::StoragePaths::DefaultStreamingAssetsPath(), EngineHost::Types::EngineOnly};
  GameObject* board = GameObject::Create("Board");
  board->transform().SetLocalScale({2, 2, 1});
  // As a child of the board the unit inherits its scale of 2 in x and y, which the box's offset
  // and size are then multiplied by.
  GameObject* unit = GameObject::Create("Unit", board);
  unit->SetLayer(LayerMask::NameToLayer("BoardUnit"));
  // This is a world position, so the parent's scale does not turn the 4 into 8. With the offset
  // and size set below, the box spans x 3 to 5 and y 0 to 2 at z = 0.
  unit->transform().SetPosition({4, 0, 0});
  auto* box = unit->AddComponent<Engine::BoxCollider>();
  box->SetCenter({0, 0.5f});  // 1 world unit up at scale 2
  box->SetSize({1, 1});       // 2 × 2 world units
  GameObject* marker = GameObject::Create("Marker");
  auto* sphere = marker->AddComponent<Engine::SphereCollider>();
  marker->transform().SetPosition({4, 1, 3});

  // Shoots along z from in front of both objects and returns the names in hit order, nearest
  // first.
  const auto hitsAt = [](float x, float y) {
    std::vector<std::string> names;
    for (const Engine::RaycastHit& hit : Physics::RaycastAll({x, y, -10}, {0, 0, 1}, 100.0f)) {
      names.push_back(hit.gameObject().name());
    }
    return names;
  };
  EXPECT_EQ(hitsAt(4, 1), (std::vector<std::string>{"Unit", "Marker"}));
  // The box reaches to (5, 2). Without the scale it would end well short of this point, and the
  // marker's sphere is about 1.27 away, out of its reach.
  EXPECT_EQ(hitsAt(4.9f, 1.9f), (std::vector<std::string>{"Unit"})) << "scaled size";
  // Without the offset the box would span y -1 to 1 and be hit here; with it, the lower edge is at
  // 0.
  EXPECT_EQ(hitsAt(4, -0.2f), (std::vector<std::string>{})) << "the offset moved the box up";
  const std::vector<Engine::RaycastHit> hits = Physics::RaycastAll({4, 1, -10}, {0, 0, 1}, 100.0f);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, box);
  EXPECT_FLOAT_EQ(hits[0].distance, 10.0f);
  EXPECT_EQ(hits[1].collider, sphere);
  EXPECT_EQ(Physics::RaycastAll({4, 1, -10}, {0, 0, 1}, 100.0f, LayerMask::GetMask("BoardUnit")).size(), 1u);

  // Sphere overlap queries hand out sphere components only, whatever boxes they touch.
  std::array<Engine::SphereCollider*, 4> spheres{};
  // A radius of 5 also reaches the unit's box, so the count of 1 shows that the box was left out.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({4, 1, 0}, 5.0f, spheres), 1);
  EXPECT_EQ(spheres[0], sphere);
  std::array<Engine::Collider*, 4> both{};
  // The world's own query does return boxes. The marker lies 3 units deeper and stays out of
  // reach.
  EXPECT_EQ(Physics::World().OverlapSphereNonAlloc({4, 1, 0}, 0.5f, both), 1) << "the box, at its own depth";
  EXPECT_EQ(both[0]->Shape(), Engine::ColliderShape::Box);

  box->SetEnabled(false);
  EXPECT_EQ(hitsAt(4, 1), (std::vector<std::string>{"Marker"}));
  box->SetEnabled(true);
  // The box itself is still enabled; an inactive parent is enough to take it out of queries.
  board->SetActive(false);
  EXPECT_EQ(hitsAt(4, 1), (std::vector<std::string>{"Marker"})) << "a parent made inactive";
  board->SetActive(true);
  Engine::Object::Destroy(box);
  EXPECT_EQ(hitsAt(4, 1), (std::vector<std::string>{"Marker"})) << "destroyed this frame: gone already";
  host.StepFrame();
  // What remains is the marker's sphere.
  EXPECT_EQ(Physics::World().ColliderCount(), 1);
}

TEST(BoxColliderComponent, RefusesASizeThatIsNotOne) {
  EngineHost host{Engine::StoragePaths::DefaultStreamingAssetsPath(), EngineHost::Types::EngineOnly};
  auto* box = GameObject::Create("Unit")->AddComponent<Engine::BoxCollider>();
  EXPECT_THROW(box->SetSize({-1, 1}), std::invalid_argument);
  EXPECT_THROW(box->SetSize({1, std::numeric_limits<float>::quiet_NaN()}), std::invalid_argument);
  EXPECT_THROW(box->SetCenter({kInf, 0}), std::invalid_argument);
  // The refused calls left the default size of one by one as it was.
  EXPECT_EQ(box->size(), Vector2::one());
}
