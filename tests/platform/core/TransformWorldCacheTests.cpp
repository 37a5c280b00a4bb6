// The world values a transform keeps between reads must be those of its parent chain after
// every kind of change, of itself or of anything above it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Quaternion.hpp"
#include "platform/core/Transform.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using Vantorel::Testing::EngineHost;

namespace {

// An axis scaled to zero has no inverse. Returning 0 keeps infinity and NaN out of the expected
// values, which the case with a zero x scale relies on.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

// The world values worked out afresh through the parent chain, keeping nothing.
Vector3 ChainPoint(const Transform& t, const Vector3& local) {
  // Scale, then rotation, then translation, and the result is passed up to the parent. In the tree
  // below, the leaf's origin {0, 1, 0} becomes {0, 1.5, 0} by the middle's scale and {2, 1.5, 0}
  // by its position; the root then turns it by 30 degrees and adds {1, 2, 3}, about {1.98, 4.30,
  // 3}.
  const Vector3 inParent = t.localPosition() + t.localRotation() * Vector3::Scale(t.localScale(), local);
  return t.parent() ? ChainPoint(*t.parent(), inParent) : inParent;
}

// Goes up to the root before doing its own part, since the outermost transform was applied last
// and must be undone first. Within one level the order is reversed as well: position, rotation,
// scale.
Vector3 ChainInversePoint(const Transform& t, const Vector3& world) {
  const Vector3 inParent = t.parent() ? ChainInversePoint(*t.parent(), world) : world;
  const Vector3 unrotated = Quaternion::Inverse(t.localRotation()) * (inParent - t.localPosition());
  return {SafeDivide(unrotated.x, t.localScale().x), SafeDivide(unrotated.y, t.localScale().y),
          SafeDivide(unrotated.z, t.localScale().z)};
}

// The parent's rotation stands on the left, so the local one applies first. The leaf's -15 degrees
// under the root's 30 give 15 about z.
Quaternion ChainRotation(const Transform& t) {
  return t.parent() ? (ChainRotation(*t.parent()) * t.localRotation()).normalized() : t.localRotation();
}

// Multiplies the scales axis by axis and takes no account of rotations between the levels. With
// the root scaled to {2, 0.5, 3} and the middle at {1.5, 1.5, 1}, the leaf gets {3, 0.75, 3}.
Vector3 ChainScale(const Transform& t) {
  return t.parent() ? Vector3::Scale(ChainScale(*t.parent()), t.localScale()) : t.localScale();
}

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, const char* what) {
  // The tolerance grows with the expected vector, as float rounding does: 1e-4 up to length 1,
  // 1e-3 at length 10.
  const float tolerance = 1e-4f * std::max(1.0f, expected.magnitude());
  if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << " (" << actual.x << ", " << actual.y << ", " << actual.z
                                       << ") is not (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Every read of the transform against the chain; reading also refills what it keeps.
::testing::AssertionResult MatchesChain(const Transform& t) {
  // The origin shows the translation and the three unit vectors one axis each. The last point
  // mixes the axes, with a negative part.
  const Vector3 probes[] = {Vector3::zero(), {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2.5f, -1.5f, 4}};
  for (const Vector3& p : probes) {
    // Returns at the first mismatch, so the message names the read that differs.
    if (auto r = Near(t.TransformPoint(p), ChainPoint(t, p), "TransformPoint"); !r) return r;
    if (auto r = Near(t.InverseTransformPoint(p), ChainInversePoint(t, p), "InverseTransformPoint"); !r) return r;
  }
  if (auto r = Near(t.position(), ChainPoint(t, Vector3::zero()), "position"); !r) return r;
  // Rotation and scale are compared with their own operators and not through Near, so the chain
  // functions must combine the levels in the same way as Transform does.
  if (t.rotation() != ChainRotation(t)) return ::testing::AssertionFailure() << "rotation differs";
  if (t.lossyScale() != ChainScale(t)) return ::testing::AssertionFailure() << "lossyScale differs";
  if (auto r = Near(t.forward(), ChainRotation(t) * Vector3::forward(), "forward"); !r) return r;
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(TransformWorldCache, EveryReadFollowsTheParentChainAfterEachKindOfChange) {
  EngineHost host;
  // root > middle > leaf, and another root to move things to.
  struct Tree {
    GameObject* root;
    GameObject* middle;
    GameObject* leaf;
    GameObject* other;
  };
  // A change is applied to a new tree whose values have been read already, and may touch any of
  // its four objects.
  struct Case {
    std::string what;
    std::function<void(Tree&)> change;
  };
  const Case cases[] = {
      {"root moved", [](Tree& t) { t.root->transform().SetLocalPosition({4, -2, 1}); }},
      {"root turned", [](Tree& t) { t.root->transform().SetLocalRotation(Quaternion::Euler(10, 20, 30)); }},
      {"root scaled unevenly", [](Tree& t) { t.root->transform().SetLocalScale({2, 0.5f, 3}); }},
      {"middle moved in the world", [](Tree& t) { t.middle->transform().SetPosition({-1, 7, 2}); }},
      {"middle turned in the world", [](Tree& t) { t.middle->transform().SetRotation(Quaternion::Euler(0, 0, 90)); }},
      {"middle scaled to nothing on x", [](Tree& t) { t.middle->transform().SetLocalScale({0, 1, 1}); }},
      {"leaf moved", [](Tree& t) { t.leaf->transform().SetLocalPosition({0.5f, 0.25f, 0}); }},
      {"leaf turned by euler angles", [](Tree& t) { t.leaf->transform().SetEulerAngles({0, 45, 0}); }},
      {"leaf looks at a point", [](Tree& t) { t.leaf->transform().LookAt(Vector3{3, 3, 3}); }},
      {"leaf reparented, world kept", [](Tree& t) { t.leaf->SetParent(t.other, true); }},
      {"leaf reparented, local kept", [](Tree& t) { t.leaf->SetParent(t.other, false); }},
      {"middle made a root", [](Tree& t) { t.middle->SetParent(nullptr, false); }},
      {"middle moved under the other root", [](Tree& t) { t.middle->transform().SetParent(&t.other->transform(), false); }},
      {"new parent moved after the move", [](Tree& t) {
         t.middle->SetParent(t.other, false);
         // This read is the point of the case: it refills the kept values under the new parent, so
         // the move on the next line must make them outdated once more.
         t.middle->transform().position();
         t.other->transform().SetLocalPosition({-3, 0, 5});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tree tree{};
    tree.root = GameObject::Create("Root");
    tree.middle = GameObject::Create("Middle", tree.root);
    tree.leaf = GameObject::Create("Leaf", tree.middle);
    tree.other = GameObject::Create("Other");
    // The levels get different positions, turns and scales, so that leaving one out of the chain
    // changes the result.
    tree.root->transform().SetLocalPosition({1, 2, 3});
    tree.root->transform().SetLocalRotation(Quaternion::Euler(0, 0, 30));
    tree.middle->transform().SetLocalPosition({2, 0, 0});
    tree.middle->transform().SetLocalScale({1.5f, 1.5f, 1});
    tree.leaf->transform().SetLocalPosition({0, 1, 0});
    tree.leaf->transform().SetLocalRotation(Quaternion::Euler(0, 0, -15));
    tree.other->transform().SetLocalPosition({-5, 1, 0});
    tree.other->transform().SetLocalRotation(Quaternion::Euler(0, 30, 0));
    tree.other->transform().SetLocalScale({2, 2, 2});
    // Read everything first, so that stale kept values would show after the change.
    for (GameObject* object : {tree.root, tree.middle, tree.leaf, tree.other}) ASSERT_TRUE(MatchesChain(object->transform()));
    c.change(tree);
    // Checks the objects the change did not touch as well: those below it must follow, and the
    // others must keep their values.
    for (GameObject* object : {tree.root, tree.middle, tree.leaf, tree.other}) {
      EXPECT_TRUE(MatchesChain(object->transform())) << object->name();
    }
    // Collected after the change, because a case may turn middle into a root or move it under
    // other. The leaf is missing from the list since it has a parent in every case.
    std::vector<GameObject*> roots;
    for (GameObject* object : {tree.root, tree.middle, tree.other}) {
      if (!object->parent()) roots.push_back(object);
    }
    // Destroying a root takes its children along, so asking for parents had to be finished first.
    // The immediate form clears the tree before the next case builds its own under the same host.
    for (GameObject* object : roots) Engine::Object::DestroyImmediate(object);
  }
}

TEST(TransformWorldCache, AMoveKeepsTheWorldPlaceAndAParentsChangeReachesAChildAddedLater) {
  EngineHost host;
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
  GameObject* child = GameObject::Create("Child", parent);
  // Under the parent turned by 90 degrees this becomes {0, 1, 0}, and with the parent at {10, 0,
  // 0} the child is at {10, 1, 0}.
  child->transform().SetLocalPosition({1, 0, 0});
  EXPECT_TRUE(Near(child->transform().position(), {10, 1, 0}, "child under the turned parent"));
  // The child's position was read just above, so a kept value that was not renewed would still say
  // {10, 1, 0}.
  parent->transform().SetLocalPosition({0, 0, 0});
  EXPECT_TRUE(Near(child->transform().position(), {0, 1, 0}, "after the parent moved"));
  // Added after its ancestors were changed and read. It lies at {2, 0, 0} in the parent's space,
  // which the turn makes {0, 2, 0}.
  GameObject* grandchild = GameObject::Create("Grandchild", child);
  grandchild->transform().SetLocalPosition({1, 0, 0});
  EXPECT_TRUE(Near(grandchild->transform().position(), {0, 2, 0}, "grandchild"));
  // A change two levels up must reach the grandchild: {2, 0, 0} scaled by 3 is {6, 0, 0}, turned
  // {0, 6, 0}.
  parent->transform().SetLocalScale({3, 3, 3});
  EXPECT_TRUE(Near(grandchild->transform().position(), {0, 6, 0}, "after the parent grew"));
  EXPECT_TRUE(MatchesChain(grandchild->transform()));
}
