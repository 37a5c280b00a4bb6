#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/log/Log.hpp"
#include "tests/platform/core/LifecycleRecorder.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::Behaviour;
using Engine::GameObject;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::LifecycleRecorder;
using Log = std::vector<std::string>;

namespace {

// Runs a function from its Update, once per frame.
class OnUpdate : public Behaviour {
 public:
  explicit OnUpdate(std::function<void()> action) : action_(std::move(action)) {}

 protected:
  void Update() override { action_(); }

 private:
  std::function<void()> action_;
};

class Throws : public Behaviour {
 protected:
  void Update() override { throw std::runtime_error("update failed"); }
};

constexpr double kStep = 0.02;  // one fixed step per frame

}  // namespace

TEST(Lifecycle, RunsInEngineOrderWithStartInTheFirstFrameAfterAdding) {
  Log log;  // outlives the host, whose teardown still calls back
  EngineHost host;
  GameObject* object = GameObject::Create("Unit");
  object->AddComponent<LifecycleRecorder>(&log, "a");
  EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"}));

  // Frame 1: its fixed step comes before Start, so no FixedUpdate yet; Update never before Start.
  host.StepFrame(kStep);
  host.StepFrame(kStep);
  EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:FixedUpdate", "a:Update",
                      "a:LateUpdate"}));

  log.clear();
  Engine::Object::Destroy(object);
  host.StepFrame(kStep);
  EXPECT_EQ(log, (Log{"a:OnDisable", "a:OnDestroy"}));
}

TEST(Lifecycle, ComponentsAddedDuringAFrameStartInTheNextFrame) {
  Log log;  // outlives the host, whose teardown still calls back
  EngineHost host;
  GameObject* spawner = GameObject::Create("Spawner");
  GameObject* target = GameObject::Create("Target");
  bool added = false;
  spawner->AddComponent<OnUpdate>([&] {
    if (added) return;
    added = true;
    log.push_back("spawn");
    target->AddComponent<LifecycleRecorder>(&log, "late");
  });

  host.StepFrame();  // the spawner starts and adds in its Update
  EXPECT_EQ(log, (Log{"spawn", "late:Awake", "late:OnEnable"}));
  host.StepFrame();
  EXPECT_EQ(log, (Log{"spawn", "late:Awake", "late:OnEnable", "late:Start", "late:Update", "late:LateUpdate"}));
}

TEST(Lifecycle, DisabledComponentsAndInactiveObjectsGetNoFrameCallbacks) {
  Log log;  // outlives the host, whose teardown still calls back
  EngineHost host;
  GameObject* object = GameObject::Create("Unit");
  auto* disabled = object->AddComponent<LifecycleRecorder>(&log, "d");
  disabled->SetEnabled(false);
  GameObject* dormant = GameObject::Create("Dormant");
  dormant->SetActive(false);
  dormant->AddComponent<LifecycleRecorder>(&log, "i");
  host.StepFrames(3);
  // The disabled one was awoken (its object is active); the one on the inactive object was not.
  EXPECT_EQ(log, (Log{"d:Awake", "d:OnEnable", "d:OnDisable"}));

  log.clear();
  disabled->SetEnabled(true);
  dormant->SetActive(true);
  EXPECT_EQ(log, (Log{"d:OnEnable", "i:Awake", "i:OnEnable"}));
  host.StepFrame();
  EXPECT_EQ(log, (Log{"d:OnEnable", "i:Awake", "i:OnEnable", "d:Start", "i:Start", "d:Update", "i:Update",
                      "d:LateUpdate", "i:LateUpdate"}));

  // Deactivating a parent disables the components below it; coming back does not awaken again.
  Engine::Object::DestroyImmediate(dormant);
  log.clear();
  GameObject* child = GameObject::Create("Child", object);
  child->AddComponent<LifecycleRecorder>(&log, "c");
  object->SetActive(false);
  host.StepFrame();
  object->SetActive(true);
  EXPECT_EQ(log, (Log{"c:Awake", "c:OnEnable", "d:OnDisable", "c:OnDisable", "d:OnEnable", "c:OnEnable"}));
  EXPECT_TRUE(child->activeInHierarchy());
}

TEST(Lifecycle, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
  Log log;
  EngineHost host;
  Engine::ScopedLogCapture capture;
  GameObject* object = GameObject::Create("Unit");
  object->AddComponent<Throws>();
  object->AddComponent<LifecycleRecorder>(&log, "after");
  host.StepFrames(2);
  EXPECT_EQ(capture->Messages(Engine::LogType::Exception),
            (std::vector<std::string>{"runtime_error: update failed", "runtime_error: update failed"}));
  EXPECT_EQ(std::count(log.begin(), log.end(), "after:Update"), 2);
}

TEST(Lifecycle, ComponentsMayDestroyAndAddOthersWhileTheFrameRuns) {
  Log log;  // outlives the host, whose teardown still calls back
  EngineHost host;
  GameObject* object = GameObject::Create("Unit");
  Behaviour* victim = nullptr;
  Behaviour* immediateVictim = nullptr;
  int frame = 0;
  object->AddComponent<OnUpdate>([&] {
    if (++frame != 2) return;
    Engine::Object::Destroy(victim);
    Engine::Object::DestroyImmediate(immediateVictim);
    for (int i = 0; i < 50; ++i) object->AddComponent<LifecycleRecorder>(&log, "new");
  });
  victim = object->AddComponent<LifecycleRecorder>(&log, "victim");
  immediateVictim = object->AddComponent<LifecycleRecorder>(&log, "immediate");
  host.StepFrame();
  log.clear();
  host.StepFrame();
  // The victims come after the destroyer in the frame: neither updates once destroyed.
  EXPECT_EQ(std::count(log.begin(), log.end(), "victim:Update"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "immediate:Update"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "new:Update"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "victim:OnDestroy"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "immediate:OnDestroy"), 1);
  log.clear();
  host.StepFrame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "new:Update"), 50);
  EXPECT_EQ(object->GetComponents<LifecycleRecorder>().size(), 50u);
}

namespace {
class StartsDisabled : public Behaviour {
 public:
  StartsDisabled() { SetEnabled(false); }
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};
}  // namespace

TEST(Lifecycle, AComponentMayChooseItsInitialStateInItsConstructor) {
  EngineHost host;
  auto* component = GameObject::Create("Unit")->AddComponent<StartsDisabled>();
  host.StepFrame();
  EXPECT_EQ(component->updates, 0);
  component->SetEnabled(true);
  host.StepFrames(2);
  EXPECT_EQ(component->updates, 2);
}
