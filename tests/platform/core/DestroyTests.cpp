/*
 * Checks the two stages of destruction: references read as absent as soon as Destroy is called,
 * while OnDisable, OnDestroy and the removal from the scene wait for the end of the frame.
 * LifecycleRecorder components write their callbacks to a log, whose order and length are compared
 * after frames are stepped. Delayed destruction counts in scaled game time, and DestroyImmediate
 * does everything within the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Time.hpp"
#include "tests/platform/core/LifecycleRecorder.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::GameObject;
using Engine::Object;
using Engine::Ref;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::LifecycleRecorder;
using Log = std::vector<std::string>;

namespace {
size_t Count(const Log& log, const std::string& entry) {
  return static_cast<size_t>(std::count(log.begin(), log.end(), entry));
}
}  // namespace

TEST(Destroy, ReadsAbsentAtOnceAndTearsDownTheSubtreeAtTheEndOfTheFrame) {
  Log log;  // outlives the host, whose teardown still calls back
  EngineHost host;
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", parent);
  auto* parentRecorder = parent->AddComponent<LifecycleRecorder>(&log, "parent");
  child->AddComponent<LifecycleRecorder>(&log, "child");
  Ref<GameObject> parentRef = parent;
  Ref<GameObject> childRef = child;
  Ref<LifecycleRecorder> componentRef = parentRecorder;
  // Gets Awake, OnEnable and the first frame's callbacks out of the way, so that after the clear
  // the log holds destruction only.
  host.StepFrame();
  log.clear();

  Object::Destroy(parent);
  EXPECT_FALSE(parentRef);
  // Destroying the parent makes its child and its components read as absent too, though only the
  // parent was named.
  EXPECT_FALSE(childRef);
  EXPECT_EQ(componentRef.Get(), nullptr);
  EXPECT_TRUE(componentRef == nullptr);
  EXPECT_THROW(componentRef->enabled(), Engine::MissingReferenceException);
  EXPECT_TRUE(log.empty()) << "callbacks wait for the destruction phase";
  Object::Destroy(parent);  // twice is harmless
  Object::Destroy(child);

  host.StepFrame();
  // The whole subtree is disabled before anything in it gets OnDestroy, and in both passes the
  // parent comes before the child.
  EXPECT_EQ(log, (Log{"parent:OnDisable", "child:OnDisable", "parent:OnDestroy", "child:OnDestroy"}));
  EXPECT_EQ(host.Scenes().GetActiveScene().rootCount(), 0);
  // Further frames must add nothing: despite the repeated Destroy calls the log stays at four
  // entries.
  host.StepFrames(2);
  EXPECT_EQ(log.size(), 4u);
}

TEST(Destroy, OfAComponentLeavesItsObject) {
  Log log;  // outlives the host, whose teardown still calls back
  EngineHost host;
  GameObject* object = GameObject::Create("Unit");
  auto* first = object->AddComponent<LifecycleRecorder>(&log, "first");
  object->AddComponent<LifecycleRecorder>(&log, "second");
  host.StepFrame();
  Object::Destroy(first);
  EXPECT_EQ(object->GetComponents<LifecycleRecorder>().size(), 1u);
  host.StepFrame();
  EXPECT_EQ(Count(log, "first:OnDestroy"), 1u);
  EXPECT_EQ(Count(log, "second:OnDestroy"), 0u);
  // One update for each of the two frames stepped: losing its sibling does not interrupt the
  // remaining component.
  EXPECT_EQ(Count(log, "second:Update"), 2u);

  // The transform belongs to the object for its whole life.
  Engine::ScopedLogCapture capture;
  // The request is refused with one logged error instead of an exception, and the transform stays
  // in place.
  Object::Destroy(&object->transform());
  host.StepFrame();
  EXPECT_EQ(capture->Count(Engine::LogType::Error), 1u);
  EXPECT_EQ(object->GetComponent<Engine::Transform>(), &object->transform());
}

TEST(Destroy, AfterADelayFollowsScaledGameTime) {
  struct Case {
    float timeScale;
    int expectedFrames;  // at 60 frames per second; -1: not within 300 frames
  };
  // A delay of 2 game seconds at 60 frames per second takes 120 frames at scale 1. At scale 2 game
  // time runs twice as fast, so 60 are enough. At scale 0 it stands still, and StepUntil gives up
  // after 300 frames with -1.
  for (Case c : {Case{1.0f, 120}, Case{2.0f, 60}, Case{0.0f, -1}}) {
    Log log;
    EngineHost host;
    Engine::Time::SetTimeScale(c.timeScale);
    GameObject* object = GameObject::Create("Timed");
    object->AddComponent<LifecycleRecorder>(&log, "timed");
    Ref<GameObject> ref = object;
    Object::Destroy(object, 2.0);
    EXPECT_EQ(host.StepUntil([&] { return !ref; }, 300), c.expectedFrames) << "time scale " << c.timeScale;
    if (c.expectedFrames > 0) {
      EXPECT_EQ(Count(log, "timed:OnDestroy"), 1u);
    }
  }
}

TEST(Destroy, ImmediateRunsTheCallbacksNowAndSkipsThoseNeverEarned) {
  Log log;  // outlives the host, whose teardown still calls back
  EngineHost host;
  GameObject* object = GameObject::Create("Unit");
  object->AddComponent<LifecycleRecorder>(&log, "live");
  GameObject* neverActive = GameObject::Create("Never");
  // Must come before AddComponent: on an active object the recorder would get Awake at once and so
  // earn an OnDestroy.
  neverActive->SetActive(false);
  neverActive->AddComponent<LifecycleRecorder>(&log, "never");
  Ref<GameObject> ref = object;

  Object::DestroyImmediate(object);
  Object::DestroyImmediate(neverActive);
  EXPECT_FALSE(ref);
  // No Awake ran on the inactive object, so it gets no OnDestroy either.
  EXPECT_EQ(log, (Log{"live:Awake", "live:OnEnable", "live:OnDisable", "live:OnDestroy"}));
  EXPECT_EQ(host.Scenes().GetActiveScene().rootCount(), 0);
  host.StepFrame();
  // The next frame must not tear the objects down a second time.
  EXPECT_EQ(log.size(), 4u);
}
