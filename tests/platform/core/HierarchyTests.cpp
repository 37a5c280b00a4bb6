/*
 * Builds small object trees and checks how components are found through them, how placement
 * changes on reparenting, and how activity is inherited. Look-ups go by class or by interface,
 * begin at the object itself and skip inactive objects unless told otherwise. Reparenting takes
 * effect within the SetParent call, including the enable and disable callbacks, so these tests
 * never step a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/log/Log.hpp"
#include "tests/platform/core/LifecycleRecorder.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::LifecycleRecorder;

namespace {

// Not an engine type: components are found by it only because they also derive from it.
class ITintable {
 public:
  virtual ~ITintable() = default;
  virtual std::string Tag() const = 0;
};

// Only the root gets one, so finding it from below proves that the search climbed.
class Unit : public Engine::Behaviour {};

class TintedSprite : public Engine::Behaviour, public ITintable {
 public:
  explicit TintedSprite(std::string tag) : tag_(std::move(tag)) {}
  std::string Tag() const override { return tag_; }

 private:
  std::string tag_;
};

// Keeps the order of the search result, so the comparisons also fix the order in which the tree is
// walked.
std::vector<std::string> Tags(const std::vector<ITintable*>& found) {
  std::vector<std::string> tags;
  for (auto* item : found) tags.push_back(item->Tag());
  return tags;
}

// Compares axis by axis with a tolerance, since rotated and scaled positions carry rounding
// errors.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

}  // namespace

TEST(Hierarchy, LooksUpComponentsInParentsAndChildrenByInterface) {
  EngineHost host;
  GameObject* root = GameObject::Create("Root");
  root->AddComponent<Unit>();
  root->AddComponent<TintedSprite>("root");
  GameObject* body = GameObject::Create("Body", root);
  body->AddComponent<TintedSprite>("body");
  GameObject* hidden = GameObject::Create("Hidden", root);
  hidden->AddComponent<TintedSprite>("hidden");
  hidden->SetActive(false);
  GameObject* collider = GameObject::Create("Collider", body);
  collider->AddComponent<TintedSprite>("collider");

  // The search passes two levels: neither the collider nor the body has a Unit.
  EXPECT_EQ(collider->GetComponentInParent<Unit>(), root->GetComponent<Unit>());
  EXPECT_EQ(collider->GetComponentInParent<ITintable>()->Tag(), "collider") << "self first";
  EXPECT_EQ(root->GetComponentInChildren<ITintable>()->Tag(), "root") << "self first";
  // The walk goes depth first: the collider, below the body, comes before the body's sibling
  // "Hidden", which is left out here because it is inactive.
  EXPECT_EQ(Tags(root->GetComponentsInChildren<ITintable>()), (std::vector<std::string>{"root", "body", "collider"}));
  EXPECT_EQ(Tags(root->GetComponentsInChildren<ITintable>(true)),
            (std::vector<std::string>{"root", "body", "collider", "hidden"}));
  EXPECT_EQ(hidden->GetComponentInParent<ITintable>()->Tag(), "root") << "its own object is inactive";
  EXPECT_EQ(hidden->GetComponentInParent<ITintable>(true)->Tag(), "hidden");
  // The Unit sits on the parent, and a search through children never looks upwards.
  EXPECT_EQ(body->GetComponentInChildren<Unit>(), nullptr);

  EXPECT_EQ(root->childCount(), 2);
  EXPECT_EQ(root->FindChild("Hidden"), hidden);
  EXPECT_EQ(root->transform().Find("Body"), &body->transform());
  EXPECT_EQ(root->FindChild("Collider"), nullptr) << "direct children only";
  // An index past the last child gives null rather than an error.
  EXPECT_EQ(root->GetChild(5), nullptr);
  EXPECT_EQ(collider->transform().root(), &root->transform());

  // The handles see the component through its interface, and lose it when it is destroyed.
  Engine::Ref<ITintable> tint = collider->GetComponent<ITintable>();
  EXPECT_EQ(tint->Tag(), "collider");
  Engine::Object::Destroy(collider);
  EXPECT_FALSE(tint);
  // No frame has been stepped since Destroy, yet the collider is already missing from the result.
  EXPECT_EQ(Tags(root->GetComponentsInChildren<ITintable>()), (std::vector<std::string>{"root", "body"}));
}

TEST(Hierarchy, ReparentingKeepsWorldOrLocalPlacementAndRefusesCycles) {
  struct Case {
    bool worldPositionStays;
    Vector3 expectedWorld;
    Vector3 expectedLocal;
  };
  // The parent sits at (10, 0, 0), turned 90 degrees about z and scaled 2: local x points up.
  for (Case c : {Case{true, {1, 0, 0}, {0, 4.5f, 0}}, Case{false, {10, 2, 0}, {1, 0, 0}}}) {
    EngineHost host;
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 0, 90));
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("Child");
    child->transform().SetPosition({1, 0, 0});

    child->SetParent(parent, c.worldPositionStays);
    ExpectNear(child->transform().position(), c.expectedWorld, "world position");
    ExpectNear(child->transform().localPosition(), c.expectedLocal, "local position");
    // The child has left the list of roots, so only the parent remains there.
    EXPECT_EQ(host.Scenes().GetActiveScene().rootCount(), 1);
    if (c.worldPositionStays) {
      // The parent's scale of 2 and its turn have to be cancelled in the child's local values for
      // its world scale and rotation to stay as they were.
      ExpectNear(child->transform().lossyScale(), {1, 1, 1}, "world scale");
      ExpectNear(child->transform().up(), {0, 1, 0}, "world rotation");
    }

    // Opened after the valid reparenting, so the one error counted belongs to the refused call,
    // which leaves the parent a root.
    Engine::ScopedLogCapture capture;
    parent->SetParent(child);  // would make a cycle
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(capture->Count(Engine::LogType::Error), 1u);
  }
}

TEST(Hierarchy, MovingUnderAnInactiveParentDisablesAndBackEnables) {
  std::vector<std::string> log;
  EngineHost host;
  GameObject* inactive = GameObject::Create("Shelf");
  inactive->SetActive(false);
  GameObject* item = GameObject::Create("Item");
  item->AddComponent<LifecycleRecorder>(&log, "item");
  item->SetParent(inactive);
  EXPECT_FALSE(item->activeInHierarchy());
  // The object's own flag is untouched; only the state inherited from the shelf changed.
  EXPECT_TRUE(item->activeSelf());
  // A null parent makes the item a root again. The log then shows a second OnEnable but no second
  // Awake, since that runs once.
  item->SetParent(nullptr);
  EXPECT_TRUE(item->activeInHierarchy());
  EXPECT_EQ(log, (std::vector<std::string>{"item:Awake", "item:OnEnable", "item:OnDisable", "item:OnEnable"}));
}
