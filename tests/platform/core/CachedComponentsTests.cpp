// The cached look-ups the drawing walk uses must answer as GetComponents does, through
// additions and destructions, and stay valid while other types are asked for mid-walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::GameObject;
using Vantorel::Testing::EngineHost;

namespace {

// Has no link to Component, so looking components up by it tests matching by interface rather than
// by component class.
class Marked {
 public:
  virtual ~Marked() = default;
  virtual std::string Mark() const = 0;
};

class First final : public Engine::Component, public Marked {
 public:
  std::string Mark() const override { return "first"; }
};

class Second final : public Engine::Component, public Marked {
 public:
  std::string Mark() const override { return "second"; }
};

class Plain final : public Engine::Component {};

// Copies the cached range into a vector, which can be compared with the one GetComponents returns.
template <class T>
std::vector<T*> Cached(const GameObject& object) {
  std::vector<T*> found;
  for (T* component : object.CachedComponents<T>()) found.push_back(component);
  return found;
}

// Vector comparison covers order and length, so a stale, missing or misplaced entry fails. The
// single look-up is checked separately, since it must also pick the same component, or none, as
// GetComponent.
template <class T>
::testing::AssertionResult AgreesWithGetComponents(const GameObject& object) {
  if (Cached<T>(object) != object.GetComponents<T>()) return ::testing::AssertionFailure() << "the lists differ";
  if (object.CachedComponent<T>() != object.GetComponent<T>()) return ::testing::AssertionFailure() << "the first differs";
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(CachedComponents, AnswerAsGetComponentsThroughAdditionsAndDestructions) {
  EngineHost host;
  GameObject* object = GameObject::Create("Object");
  // Asks for four types at every step, so their cached answers exist before the next change. An
  // answer that is not refreshed after an addition or destruction then shows up at the following
  // check.
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_TRUE(AgreesWithGetComponents<Marked>(*object));
    EXPECT_TRUE(AgreesWithGetComponents<First>(*object));
    EXPECT_TRUE(AgreesWithGetComponents<Plain>(*object));
    EXPECT_TRUE(AgreesWithGetComponents<Engine::Component>(*object));
  };
  check("only the transform");
  auto* first = object->AddComponent<First>();
  check("one marked");
  object->AddComponent<Plain>();
  auto* second = object->AddComponent<Second>();
  check("two marked and a plain one");
  EXPECT_EQ(Cached<Marked>(*object), (std::vector<Marked*>{first, second}));
  Engine::Object::Destroy(first);
  check("the first destroyed, still held until the frame's end");
  // The destroyed component still exists until the frame ends, but the look-up already passes over
  // it to the next match.
  EXPECT_EQ(object->CachedComponent<Marked>(), second);
  host.StepFrame();
  check("the first gone");
  // Added after `second`, so it comes last although its class was once first.
  auto* another = object->AddComponent<First>();
  check("a new first after the second");
  EXPECT_EQ(Cached<Marked>(*object), (std::vector<Marked*>{second, another}));
  // Takes effect without a frame step, so the cached lists have to change within the call.
  Engine::Object::DestroyImmediate(second);
  check("the second torn down at once");
}

TEST(CachedComponents, AskingForOtherTypesWhileWalkingOneKeepsTheWalkValid) {
  EngineHost host;
  GameObject* object = GameObject::Create("Object");
  // Several matches are needed, so that the walk still has entries to visit after the first round
  // of look-ups.
  for (int i = 0; i < 3; ++i) object->AddComponent<First>();
  std::vector<std::string> marks;
  for (const Marked* marked : object->CachedComponents<Marked>()) {
    // Each of these is a type the object has not been asked for yet.
    object->CachedComponent<First>();
    // The object has no Second or Plain, so these two look-ups cover types without a match.
    object->CachedComponent<Second>();
    object->CachedComponent<Plain>();
    object->CachedComponent<Engine::Component>();
    marks.push_back(marked->Mark());
  }
  // Three entries show that the walk neither skipped nor repeated a component.
  EXPECT_EQ(marks, (std::vector<std::string>{"first", "first", "first"}));
}
