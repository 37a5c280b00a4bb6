/*
 * Drives NavMeshAgents through an AgentSystem on a stepped engine host and checks arrival,
 * avoidance, following, and how agents join and leave. Scene supplies the host, one system and a
 * factory for agents; an agent moves only after the test passes it to Add, and joining resets it
 * to rest, so a destination is set after Add. Positions are read from the transforms, which the
 * system writes and which other code may also move.
 */
#include <gtest/gtest.h>
#include "platform/storage/StoragePaths.hpp"

#include <cmath>
#include <memory>

#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/navigation/AgentSystem.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::AgentSystem;
using Engine::GameObject;
using Engine::NavMeshAgent;
using Engine::Vector3;
using Vantorel::Testing::EngineHost;

namespace {

// Distance in x and y only; a difference in z is ignored.
float Planar(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The host is declared first because members are initialised in order and the board object is
// created with the engine already up.
struct Scene {
  EngineHost host{Engine::StoragePaths::DefaultStreamingAssetsPath()};
  AgentSystem* system = GameObject::Create("Board")->AddComponent<AgentSystem>();

  NavMeshAgent* Agent(const char* name, Vector3 at, float radius = 0.5f, float speed = 3.0f) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(at);
    auto* agent = object->AddComponent<NavMeshAgent>();
    agent->SetRadius(radius);
    agent->SetSpeed(speed);
    // At 30 units per second squared the default speed of 3 is reached in 0.1 seconds, so travel
    // times are close to distance divided by speed.
    agent->SetAcceleration(30.0f);
    return agent;
  }
};

}  // namespace

TEST(AgentSystem, TwoAgentsSentThroughEachOthersPathBothArriveWithoutOverlappingForLong) {
  Scene scene;
  NavMeshAgent* west = scene.Agent("West", {-5, 0, 0});
  // East starts 0.05 off West's line, so the two meet nearly but not exactly head-on.
  NavMeshAgent* east = scene.Agent("East", {5, 0.05f, 0});
  scene.system->Add(west);
  scene.system->Add(east);
  west->SetDestination({5, 0, 0});
  east->SetDestination({-5, 0, 0});

  int overlapping = 0;
  // The predicate also counts the checks at which the pair is too close; with two radii of 0.5
  // that means a distance under 0.9.
  const int frames = scene.host.StepUntil(
      [&] {
        if (Planar(west->transform().position(), east->transform().position()) < 0.9f) ++overlapping;
        return west->HasReachedDestination() && east->HasReachedDestination();
      },
      1200);
  ASSERT_GE(frames, 0) << "both arrive";
  EXPECT_LT(Planar(west->transform().position(), {5, 0, 0}), 0.05f);
  EXPECT_LT(Planar(east->transform().position(), {-5, 0, 0}), 0.05f);
  EXPECT_LE(overlapping, 10) << "closer than 90% of their radii together for at most a few frames";
}

TEST(AgentSystem, AgentsMoveOnlyInsideASystemAndInScaledTime) {
  Scene scene;
  NavMeshAgent* agent = scene.Agent("Walker", {0, 0, 0}, 0.5f, 2.0f);
  agent->SetDestination({4, 0, 0});
  scene.host.StepFrames(30);
  EXPECT_EQ(agent->transform().position(), (Vector3{0, 0, 0})) << "outside a system nothing moves";
  EXPECT_FALSE(agent->HasReachedDestination());

  scene.system->Add(agent);
  EXPECT_TRUE(agent->HasReachedDestination()) << "joining, it starts at rest where it stands";
  // The destination set before joining was dropped by Add, so it has to be given again.
  agent->SetDestination({4, 0, 0});
  scene.host.StepFrames(30);
  const float normal = agent->transform().position().x;
  EXPECT_GT(normal, 0.5f);

  Engine::Time::SetTimeScale(0.0f);
  scene.host.StepFrames(30);
  // Time has to run again before the removal below: with the scale still at zero, an agent
  // standing still would prove nothing about Remove.
  Engine::Time::SetTimeScale(1.0f);
  EXPECT_FLOAT_EQ(agent->transform().position().x, normal) << "a paused game holds every agent";

  EXPECT_TRUE(scene.system->Remove(agent));
  EXPECT_EQ(agent->system(), nullptr);
  scene.host.StepFrames(30);
  EXPECT_FLOAT_EQ(agent->transform().position().x, normal) << "a removed agent stays where it is";
  EXPECT_FALSE(scene.system->Remove(agent));
}

TEST(AgentSystem, AnObjectMovedByOthersTakesItsAgentAlong) {
  Scene scene;
  NavMeshAgent* agent = scene.Agent("Teleported", {0, 0, 0});
  scene.system->Add(agent);
  // One frame lets the system step the agent at its old place, so the move that follows comes from
  // outside a running simulation.
  scene.host.StepFrame();
  agent->transform().SetPosition({3, 2, 0});
  scene.host.StepFrames(10);
  EXPECT_LT(Planar(agent->transform().position(), {3, 2, 0}), 1e-3f) << "placed there, and heading nowhere else";
  agent->SetDestination({3, -2, 0});
  // Zero fails here as well: the target is 4 units away and must not count as reached before a
  // step is made.
  EXPECT_GT(scene.host.StepUntil([&] { return agent->HasReachedDestination(); }, 600), 0);
  EXPECT_LT(Planar(agent->transform().position(), {3, -2, 0}), 0.05f);
}

TEST(AgentSystem, FollowingStopsWhenTheFollowedAgentGoes) {
  Scene scene;
  NavMeshAgent* leader = scene.Agent("Leader", {0, 0, 0}, 0.3f, 2.0f);
  NavMeshAgent* follower = scene.Agent("Follower", {-4, 0, 0}, 0.3f, 4.0f);
  scene.system->Add(leader);
  scene.system->Add(follower);
  follower->SetStoppingDistance(1.0f);
  follower->Follow(leader);
  leader->SetDestination({0, 4, 0});
  // The leader needs about 2 seconds for 4 units at speed 2, or 120 frames at 60 a second, so
  // after 180 it has stopped and the faster follower has closed up to its stopping distance of 1,
  // with 0.2 allowed on top.
  scene.host.StepFrames(180);
  EXPECT_LT(Planar(follower->transform().position(), leader->transform().position()), 1.2f);
  EXPECT_EQ(follower->followTarget(), leader);

  Engine::Object::Destroy(&leader->gameObject());
  scene.host.StepFrames(60);
  EXPECT_EQ(follower->followTarget(), nullptr);
  // The destroyed leader leaves the system without a call to Remove, and only the follower is
  // still counted.
  EXPECT_EQ(scene.system->AgentCount(), 1);
  EXPECT_THROW(follower->Follow(follower), std::invalid_argument);
}

TEST(AgentSystem, DeactivatedAgentsStayPutAndComeBackAtRestWhereTheyStand) {
  Scene scene;
  NavMeshAgent* agent = scene.Agent("Sleeper", {0, 0, 0});
  scene.system->Add(agent);
  agent->SetDestination({6, 0, 0});
  scene.host.StepFrames(10);
  agent->gameObject().SetActive(false);
  // Read right after the deactivation, so any further glide during the next 30 frames would show.
  const Vector3 stopped = agent->transform().position();
  scene.host.StepFrames(30);
  EXPECT_EQ(agent->transform().position(), stopped);

  // Moved while inactive: on its return the agent has to start from this place and not from where
  // the system last had it.
  agent->transform().SetPosition({-2, 1, 0});
  agent->gameObject().SetActive(true);
  scene.host.StepFrames(30);
  EXPECT_LT(Planar(agent->transform().position(), {-2, 1, 0}), 1e-3f) << "the old destination is forgotten";
  EXPECT_TRUE(agent->HasReachedDestination());
}

TEST(AgentSystem, ClearLetsEveryAgentGoAndBadSettingsAreRefused) {
  Scene scene;
  NavMeshAgent* a = scene.Agent("A", {0, 0, 0});
  NavMeshAgent* b = scene.Agent("B", {1, 1, 0});
  scene.system->Add(a);
  scene.system->Add(b);
  // Adding an agent twice changes nothing, so the count stays at 2.
  scene.system->Add(a);
  EXPECT_EQ(scene.system->AgentCount(), 2);
  EXPECT_THROW(scene.system->SetSettings({}), std::logic_error) << "not while agents are held";
  // Has to come before the next SetSettings, which is meant to be refused for its values and not
  // because agents are held.
  scene.system->Clear();
  EXPECT_EQ(scene.system->AgentCount(), 0);
  EXPECT_EQ(a->system(), nullptr);
  Engine::NavigationSettings empty;
  // Equal bounds leave an area with no width.
  empty.maxX = empty.minX;
  EXPECT_THROW(scene.system->SetSettings(empty), std::invalid_argument);
  EXPECT_THROW(a->SetSpeed(-1.0f), std::invalid_argument);
}

TEST(AgentSystem, AnAgentDestroyedWhileTheSystemStepsLeavesQuietly) {
  // Set up before the scene, so messages logged while the scene is built are counted too.
  Engine::ScopedLogCapture capture;
  Scene scene;
  NavMeshAgent* doomed = scene.Agent("Doomed", {0, 0, 0});
  NavMeshAgent* other = scene.Agent("Other", {2, 0, 0});
  scene.system->Add(doomed);
  scene.system->Add(other);
  scene.host.StepFrame();
  // Destroyed before the system's update in the same frame: the system drops it from its
  // world first, then the object's OnDisable and OnDestroy run at the end of the frame.
  GameObject* object = &doomed->gameObject();
  // The hook runs in the input phase of both frames, and the flag limits it to one Destroy. It is
  // shared because the loop belongs to the scene, which is destroyed after this local, so the hook
  // may outlive it.
  auto done = std::make_shared<bool>(false);
  scene.host.Loop().AddHook(Engine::FramePhase::Input, [object, done] {
    if (!*done) Engine::Object::Destroy(object);
    *done = true;
  });
  // The object is destroyed during the first frame; the second steps the system with the agent
  // gone.
  scene.host.StepFrames(2);
  EXPECT_FALSE(scene.system->Contains(doomed));
  EXPECT_TRUE(scene.system->Contains(other));
  EXPECT_EQ(capture->Count(Engine::LogType::Exception), 0u);
  EXPECT_EQ(capture->Count(Engine::LogType::Error), 0u);
}
