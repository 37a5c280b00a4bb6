/*
 * Keeps a list of agents in step with a NavigationWorld that does the actual moving. Each Update
 * drops destroyed agents, pushes outside changes into the world, steps it, then writes the new
 * positions back to the transforms. Membership is recorded on both sides, in agents_ and in the
 * agent's system_ and handle_, so Add, Remove and Clear change them together. The world is built
 * on first use from settings_, which can change only while no agent is held.
 */
#include "platform/navigation/AgentSystem.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/loop/Time.hpp"
#include "platform/navigation/NavMeshAgent.hpp"

namespace Engine {
namespace {

// Transforms that moved less than this since the system wrote them were not moved by others.
constexpr float kMovedEpsilon = 1e-4f;

}  // namespace

AgentSystem::~AgentSystem() { Clear(); }

NavigationWorld& AgentSystem::World() {
  if (!world_) world_ = std::make_unique<NavigationWorld>(settings_);
  return *world_;
}

// The world is planar, so z is dropped here; with maxX 20, a position of (25, 3, 7) becomes (20,
// 3, 0).
Vector3 AgentSystem::Clamp(const Vector3& position) const {
  return {std::clamp(position.x, settings_.minX, settings_.maxX), std::clamp(position.y, settings_.minY, settings_.maxY),
          0.0f};
}

void AgentSystem::SetSettings(const NavigationSettings& settings) {
  if (!agents_.empty()) throw std::logic_error("AgentSystem: the settings cannot change while agents are held");
  NavigationWorld check(settings);  // refuses bad settings before anything changes
  settings_ = settings;
  // Dropping the old world makes the next World() call build one with the new settings.
  world_.reset();
}

void AgentSystem::Deserialize(const FieldReader& fields) {
  // Starting from the current settings lets fields that are not read keep their values, and the
  // single SetSettings call checks the combination as a whole.
  NavigationSettings settings = settings_;
  fields.Read("minX", settings.minX);
  fields.Read("minY", settings.minY);
  fields.Read("maxX", settings.maxX);
  fields.Read("maxY", settings.maxY);
  fields.Read("maxAgents", settings.maxAgents);
  fields.Read("maxAgentRadius", settings.maxAgentRadius);
  fields.Read("crowdedAgents", settings.crowdedAgents);
  SetSettings(settings);
}

void AgentSystem::Add(NavMeshAgent* agent) {
  if (!agent || agent->IsDestroyed() || IsDestroyed()) return;
  if (agent->system_.Get() == this && agent->handle_.IsSet()) return;
  if (AgentSystem* previous = agent->system_.Get()) previous->Remove(agent);

  AgentParams params;
  params.position = Clamp(agent->CurrentPosition());
  params.radius = agent->radius_;
  params.speed = agent->speed_;
  params.acceleration = agent->acceleration_;
  params.stoppingDistance = agent->stoppingDistance_;
  params.avoidance = agent->avoidance_;
  params.enabled = agent->isActiveAndEnabled();
  // The links and the list entry are written only after this returns, so an exception from a full
  // world leaves no entry in agents_.
  const AgentHandle handle = World().Add(params);

  agent->system_ = this;
  agent->handle_ = handle;
  // Aiming the agent at its own position is what makes it join at rest.
  agent->destination_ = params.position;
  agent->follow_.Reset();
  // This is the unclamped transform position, so the first SyncIn sees no outside move. An enabled
  // agent at x 25 with maxX 20 stands at 20 in the world, and the next Update brings its transform
  // there.
  agent->lastWritten_ = agent->CurrentPosition();
  agents_.push_back(Held{agent, agent, handle});
}

// Matches by address rather than through the Ref, so it still finds an agent whose Ref already
// reads absent. The handle is copied out before erase invalidates the iterator.
bool AgentSystem::Remove(NavMeshAgent* agent) {
  if (!agent) return false;
  auto found = std::find_if(agents_.begin(), agents_.end(), [agent](const Held& held) { return held.identity == agent; });
  if (found == agents_.end()) return false;
  const AgentHandle handle = found->handle;
  agents_.erase(found);
  if (world_) world_->Remove(handle);
  if (agent->system_.Get() == this) {
    agent->system_.Reset();
    agent->handle_ = {};
  }
  return true;
}

void AgentSystem::Clear() {
  // Detaching the list first means the system already counts as empty while the agents' links are
  // undone.
  std::vector<Held> held = std::move(agents_);
  agents_.clear();
  for (auto& entry : held) {
    if (NavMeshAgent* live = entry.agent.Get()) {
      live->system_.Reset();
      live->handle_ = {};
    }
  }
  if (world_) world_->Clear();
}

bool AgentSystem::Contains(const NavMeshAgent* agent) const {
  return agent && std::any_of(agents_.begin(), agents_.end(), [agent](const Held& held) { return held.identity == agent; });
}

int AgentSystem::AgentCount() const { return static_cast<int>(agents_.size()); }

void AgentSystem::SyncIn(NavMeshAgent& agent) {
  if (!agent.isActiveAndEnabled()) return;
  NavigationWorld& world = World();
  const Vector3 position = agent.CurrentPosition();
  // Only x and y are compared, so a change of z alone is not a move. If the system last wrote (3,
  // 0) and other code set (5, 0), the distance 2 exceeds the epsilon and the world agent is warped
  // there.
  if (std::hypot(position.x - agent.lastWritten_.x, position.y - agent.lastWritten_.y) > kMovedEpsilon) {
    world.Warp(agent.handle_, Clamp(position));
    agent.lastWritten_ = position;
  }
  NavMeshAgent* target = agent.follow_.Get();
  if (!target) {
    // A followed agent that is gone leaves this one heading for where it last was.
    agent.follow_.Reset();
    return;
  }
  if (target->system_.Get() == this && target->handle_.IsSet()) {
    // Within the same world the target is followed by handle, and Follow is issued again only when
    // that handle differs.
    if (!(world.GetFollowTarget(agent.handle_) == target->handle_)) world.Follow(agent.handle_, target->handle_);
  } else {
    // A target outside this system is unknown to the world, so its current position is set as the
    // destination anew on each sync.
    world.SetDestination(agent.handle_, Clamp(target->CurrentPosition()));
  }
}

void AgentSystem::Update() {
  // Agents destroyed this frame read as absent but still stand in the world until their
  // OnDestroy; take them out before the step.
  for (auto it = agents_.begin(); it != agents_.end();) {
    if (it->agent) {
      ++it;
      continue;
    }
    if (world_) world_->Remove(it->handle);
    it = agents_.erase(it);
  }
  if (agents_.empty()) return;
  // The pruning above is what makes this dereference valid: each remaining Ref was live when
  // checked.
  for (auto& held : agents_) SyncIn(*held.agent.Get());
  World().Update(Time::deltaTime());
  for (auto& held : agents_) {
    NavMeshAgent* agent = held.agent.Get();
    if (!agent || !agent->isActiveAndEnabled()) continue;
    // world_ is used directly because the World() call above has ensured it exists.
    const Vector3 moved = world_->GetPosition(held.handle);
    Transform& transform = agent->transform();
    // The transform keeps its own z, since the world knows only the plane.
    transform.SetPosition({moved.x, moved.y, transform.position().z});
    // Reads back what the transform reports rather than storing moved, so a difference between the
    // two is not mistaken for an outside move next frame.
    agent->lastWritten_ = transform.position();
  }
}

void AgentSystem::OnDestroy() { Clear(); }

}  // namespace Engine
