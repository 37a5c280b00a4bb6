#include "platform/navigation/NavigationWorld.hpp"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/navigation/ArrivalSteering.hpp"
#include "platform/navigation/FlatNavMesh.hpp"

namespace Engine {

namespace {

// Detour agents are cylinders; on a flat mesh the height only has to be the same for everyone.
constexpr float kAgentHeight = 2.0f;
// How far around itself, in radii, an agent looks for others to avoid; in a crowd its nearest
// neighbours (Detour keeps six) are close anyway, and a shorter look finds them for less.
constexpr float kCollisionQueryRadii = 12.0f;
constexpr float kCrowdedCollisionQueryRadii = 6.0f;
// The crowd starts with this many places (or maxAgents, if fewer) and doubles them, up to
// maxAgents, when they are all taken: a small scene does not pay for the largest one.
constexpr int kInitialPlaces = 128;

// Detour's avoidance settings, by index. The fine one is Detour's own default (75 velocity
// samples an agent a step); the crowded one samples 11, which is what keeps a step of a hundred
// agents affordable, where a unit has others close on every side anyway.
constexpr unsigned char kFineAvoidance = 0;
constexpr unsigned char kCrowdedAvoidance = 1;
constexpr unsigned char kCrowdedAdaptiveDivs = 5;
constexpr unsigned char kCrowdedAdaptiveRings = 2;
constexpr unsigned char kCrowdedAdaptiveDepth = 1;

struct CrowdDeleter {
  void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

bool IsFinite(float value) { return std::isfinite(value); }

void RequireFiniteNonNegative(float value, const char* what) {
  if (!IsFinite(value) || value < 0.0f) {
    throw std::invalid_argument(std::string("NavigationWorld: ") + what + " " + std::to_string(value) +
                                " must be finite and not negative");
  }
}

struct AgentRecord {
  bool active = false;
  uint32_t generation = 0;
  int crowdIndex = -1;  // -1 while the agent is disabled
  float x = 0.0f;       // position; while in the crowd, Detour's copy is the one that counts
  float y = 0.0f;
  float destinationX = 0.0f;
  float destinationY = 0.0f;
  bool moving = false;
  bool atRest = true;
  float radius = 0.5f;
  float speed = 0.0f;
  float acceleration = 0.0f;
  float stoppingDistance = 0.0f;
  bool avoidance = true;
  bool enabled = true;
  AgentHandle follow;
};

}  // namespace

using CrowdPtr = std::unique_ptr<dtCrowd, CrowdDeleter>;

struct NavigationWorld::Impl {
  NavigationSettings settings;
  NavMeshPtr navMesh;  // declared before the crowd, which refers to it, so it outlives it
  CrowdPtr crowd;
  // One per slot, as many as the crowd has places (up to maxAgents).
  std::vector<AgentRecord> agents;
  int count = 0;
  // More agents than settings.crowdedAgents are in the crowd: all use the crowded avoidance.
  bool crowded = false;

  CrowdPtr MakeCrowd(int places) const {
    CrowdPtr made(dtAllocCrowd());
    if (!made || !made->init(places, settings.maxAgentRadius, navMesh.get())) {
      throw std::runtime_error("NavigationWorld: Detour could not set up the crowd");
    }
    dtObstacleAvoidanceParams cheaper = *made->getObstacleAvoidanceParams(kFineAvoidance);
    cheaper.adaptiveDivs = kCrowdedAdaptiveDivs;
    cheaper.adaptiveRings = kCrowdedAdaptiveRings;
    cheaper.adaptiveDepth = kCrowdedAdaptiveDepth;
    made->setObstacleAvoidanceParams(kCrowdedAvoidance, &cheaper);
    return made;
  }

  // Moves every agent into a crowd with more places, in the order of their old places so that
  // each keeps its place number, and with the velocities they had.
  void Grow() {
    const int places = std::min(settings.maxAgents, static_cast<int>(agents.size()) * 2);
    CrowdPtr larger = MakeCrowd(places);
    std::vector<AgentRecord*> members;
    for (AgentRecord& record : agents) {
      if (record.active && record.crowdIndex >= 0) members.push_back(&record);
    }
    std::sort(members.begin(), members.end(),
              [](const AgentRecord* a, const AgentRecord* b) { return a->crowdIndex < b->crowdIndex; });
    for (AgentRecord* record : members) {
      SyncPosition(*record);
      const dtCrowdAgent* old = crowd->getAgent(record->crowdIndex);
      const float position[3] = {record->x, 0.0f, record->y};
      const dtCrowdAgentParams params = CrowdParams(*record);
      const int index = larger->addAgent(position, &params);
      if (index < 0) throw std::runtime_error("NavigationWorld: Detour refused an agent");
      dtCrowdAgent* moved = larger->getEditableAgent(index);
      std::copy(std::begin(old->dvel), std::end(old->dvel), std::begin(moved->dvel));
      std::copy(std::begin(old->nvel), std::end(old->nvel), std::begin(moved->nvel));
      std::copy(std::begin(old->vel), std::end(old->vel), std::begin(moved->vel));
      moved->desiredSpeed = old->desiredSpeed;
      record->crowdIndex = index;
    }
    crowd = std::move(larger);
    agents.resize(static_cast<size_t>(places));
  }

  AgentRecord& Record(AgentHandle handle) {
    if (handle.slot < 0 || handle.slot >= static_cast<int>(agents.size())) ThrowUnknown();
    AgentRecord& record = agents[static_cast<size_t>(handle.slot)];
    if (!record.active || record.generation != handle.generation) ThrowUnknown();
    return record;
  }

  [[noreturn]] static void ThrowUnknown() {
    throw std::invalid_argument("NavigationWorld: the agent handle names no agent of this world");
  }

  bool InBounds(float x, float y) const {
    return x >= settings.minX && x <= settings.maxX && y >= settings.minY && y <= settings.maxY;
  }

  void RequirePosition(Vector3 position) const {
    if (!IsFinite(position.x) || !IsFinite(position.y) || !InBounds(position.x, position.y)) {
      throw std::invalid_argument("NavigationWorld: position (" + std::to_string(position.x) + ", " +
                                  std::to_string(position.y) + ") is outside the navigation bounds");
    }
  }

  void RequireRadius(float radius) const {
    if (!IsFinite(radius) || radius < 0.0f || radius > settings.maxAgentRadius) {
      throw std::invalid_argument("NavigationWorld: radius " + std::to_string(radius) + " must be between 0 and " +
                                  std::to_string(settings.maxAgentRadius));
    }
  }

  // In a crowd an agent at rest samples no velocities: it has nowhere to go, the moving ones
  // steer around it and overlap resolution still pushes it aside.
  unsigned char UpdateFlags(const AgentRecord& record) const {
    const bool samples = record.avoidance && !(crowded && record.atRest);
    return samples ? DT_CROWD_OBSTACLE_AVOIDANCE : 0;
  }

  dtCrowdAgentParams CrowdParams(const AgentRecord& record) const {
    dtCrowdAgentParams params{};
    params.radius = record.radius;
    params.height = kAgentHeight;
    params.maxAcceleration = record.acceleration;
    params.maxSpeed = record.speed;
    // Without avoidance the agent sees no neighbours, so nothing steers or pushes it; the
    // others still see it and make way.
    const float queryRadii = crowded ? kCrowdedCollisionQueryRadii : kCollisionQueryRadii;
    params.collisionQueryRange = record.avoidance ? std::max(record.radius * queryRadii, 1.0f) : 0.0f;
    params.pathOptimizationRange = 0.0f;  // paths are never planned: see the class comment
    // Detour's separation pushes agents apart across the whole query range, even one that has
    // arrived, so units could never close in on a target; velocity avoidance plus Detour's
    // overlap resolution keep agents apart without that drift.
    params.separationWeight = 0.0f;
    params.updateFlags = UpdateFlags(record);
    params.obstacleAvoidanceType = crowded ? kCrowdedAvoidance : kFineAvoidance;
    params.queryFilterType = 0;
    params.userData = nullptr;
    return params;
  }

  void JoinCrowd(AgentRecord& record) {
    const float position[3] = {record.x, 0.0f, record.y};
    const dtCrowdAgentParams params = CrowdParams(record);
    record.crowdIndex = crowd->addAgent(position, &params);
    // The crowd has a place for every slot and positions are checked to be on the mesh, so a
    // refusal means the world's own bookkeeping is broken.
    if (record.crowdIndex < 0 || crowd->getAgent(record.crowdIndex)->state != DT_CROWDAGENT_STATE_WALKING) {
      if (record.crowdIndex >= 0) crowd->removeAgent(record.crowdIndex);
      record.crowdIndex = -1;
      throw std::runtime_error("NavigationWorld: Detour refused an agent");
    }
    record.atRest = true;
  }

  void LeaveCrowd(AgentRecord& record) {
    if (record.crowdIndex < 0) return;
    SyncPosition(record);
    crowd->removeAgent(record.crowdIndex);
    record.crowdIndex = -1;
  }

  void SyncPosition(AgentRecord& record) const {
    if (record.crowdIndex < 0) return;
    const dtCrowdAgent* agent = crowd->getAgent(record.crowdIndex);
    record.x = agent->npos[0];
    record.y = agent->npos[2];
  }

  void PushParams(const AgentRecord& record) {
    if (record.crowdIndex < 0) return;
    const dtCrowdAgentParams params = CrowdParams(record);
    crowd->updateAgentParameters(record.crowdIndex, &params);
  }

  void Halt(AgentRecord& record) {
    if (record.crowdIndex < 0) return;
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    crowd->requestMoveVelocity(record.crowdIndex, zero);
    // Detour would otherwise brake from the current velocity and drift past the stop.
    dtCrowdAgent* agent = crowd->getEditableAgent(record.crowdIndex);
    std::fill(std::begin(agent->vel), std::end(agent->vel), 0.0f);
    std::fill(std::begin(agent->dvel), std::end(agent->dvel), 0.0f);
    std::fill(std::begin(agent->nvel), std::end(agent->nvel), 0.0f);
    record.atRest = true;
  }

  // Switches every agent's avoidance when the crowd grows past or shrinks back to the
  // settings' crowdedAgents.
  void ChooseAvoidance() {
    int members = 0;
    for (const AgentRecord& record : agents) members += record.active && record.crowdIndex >= 0 ? 1 : 0;
    const bool nowCrowded = settings.crowdedAgents > 0 && members > settings.crowdedAgents;
    if (nowCrowded == crowded) return;
    crowded = nowCrowded;
    for (const AgentRecord& record : agents) {
      if (record.active) PushParams(record);
    }
  }

  void Step(float seconds) {
    ChooseAvoidance();
    // Destinations of followers first, from positions before anyone moves this step.
    for (AgentRecord& record : agents) {
      if (!record.active || !record.follow.IsSet()) continue;
      AgentRecord& target = agents[static_cast<size_t>(record.follow.slot)];
      SyncPosition(target);
      record.destinationX = target.x;
      record.destinationY = target.y;
    }
    for (AgentRecord& record : agents) {
      if (!record.active || record.crowdIndex < 0) continue;
      SyncPosition(record);
      PlanarVelocity velocity;
      if (record.moving) {
        velocity = ArrivalVelocity(record.x, record.y, record.destinationX, record.destinationY, record.speed,
                                   record.acceleration, record.stoppingDistance, seconds);
      }
      if (velocity.x == 0.0f && velocity.y == 0.0f) {
        if (!record.atRest) Halt(record);
        // Keep asking for rest: a pushed agent must not resume an old velocity request.
        const float zero[3] = {0.0f, 0.0f, 0.0f};
        crowd->requestMoveVelocity(record.crowdIndex, zero);
      } else {
        const float wanted[3] = {velocity.x, 0.0f, velocity.y};
        crowd->requestMoveVelocity(record.crowdIndex, wanted);
        record.atRest = false;
      }
      if (crowded && crowd->getAgent(record.crowdIndex)->params.updateFlags != UpdateFlags(record)) {
        PushParams(record);
      }
    }
    crowd->update(seconds, nullptr);
    for (AgentRecord& record : agents) {
      if (record.active) SyncPosition(record);
    }
  }
};

NavigationWorld::NavigationWorld(NavigationSettings settings) : impl_(std::make_unique<Impl>()) {
  const bool finite = IsFinite(settings.minX) && IsFinite(settings.minY) && IsFinite(settings.maxX) &&
                      IsFinite(settings.maxY);
  if (!finite || settings.minX >= settings.maxX || settings.minY >= settings.maxY) {
    throw std::invalid_argument("NavigationWorld: the bounds must be finite with min below max on both axes");
  }
  if (settings.maxAgents < 1) {
    throw std::invalid_argument("NavigationWorld: maxAgents must be at least 1");
  }
  if (settings.crowdedAgents < 0) {
    throw std::invalid_argument("NavigationWorld: crowdedAgents must not be negative");
  }
  if (!IsFinite(settings.maxAgentRadius) || settings.maxAgentRadius <= 0.0f) {
    throw std::invalid_argument("NavigationWorld: maxAgentRadius must be finite and positive");
  }
  impl_->settings = settings;
  // The mesh reaches one largest radius past the bounds so that an agent standing on a bound
  // still has room for its body: otherwise avoidance keeps it a radius away from the mesh edge
  // and a destination on a bound could never be reached.
  const float margin = settings.maxAgentRadius;
  impl_->navMesh = BuildFlatNavMesh(settings.minX - margin, settings.minY - margin, settings.maxX + margin,
                                    settings.maxY + margin);
  const int places = std::min(settings.maxAgents, kInitialPlaces);
  impl_->crowd = impl_->MakeCrowd(places);
  impl_->agents.resize(static_cast<size_t>(places));
}

NavigationWorld::~NavigationWorld() = default;

const NavigationSettings& NavigationWorld::Settings() const { return impl_->settings; }

AgentHandle NavigationWorld::Add(const AgentParams& params) {
  impl_->RequirePosition(params.position);
  impl_->RequireRadius(params.radius);
  RequireFiniteNonNegative(params.speed, "speed");
  RequireFiniteNonNegative(params.acceleration, "acceleration");
  RequireFiniteNonNegative(params.stoppingDistance, "stopping distance");
  auto isFree = [](const AgentRecord& record) { return !record.active; };
  auto free = std::find_if(impl_->agents.begin(), impl_->agents.end(), isFree);
  if (free == impl_->agents.end() && static_cast<int>(impl_->agents.size()) < impl_->settings.maxAgents) {
    impl_->Grow();
    free = std::find_if(impl_->agents.begin(), impl_->agents.end(), isFree);
  }
  if (free == impl_->agents.end()) {
    throw std::length_error("NavigationWorld: all " + std::to_string(impl_->settings.maxAgents) +
                            " agent places are taken");
  }
  AgentRecord record;
  record.generation = free->generation + 1;
  record.x = params.position.x;
  record.y = params.position.y;
  record.destinationX = record.x;
  record.destinationY = record.y;
  record.radius = params.radius;
  record.speed = params.speed;
  record.acceleration = params.acceleration;
  record.stoppingDistance = params.stoppingDistance;
  record.avoidance = params.avoidance;
  record.enabled = params.enabled;
  if (record.enabled) impl_->JoinCrowd(record);
  record.active = true;
  *free = record;
  ++impl_->count;
  return AgentHandle{static_cast<int32_t>(free - impl_->agents.begin()), record.generation};
}

bool NavigationWorld::Remove(AgentHandle agent) {
  if (!Contains(agent)) return false;
  AgentRecord& record = impl_->Record(agent);
  impl_->LeaveCrowd(record);
  record.active = false;
  record.follow = AgentHandle{};
  --impl_->count;
  for (AgentRecord& other : impl_->agents) {
    if (other.active && other.follow == agent) other.follow = AgentHandle{};
  }
  return true;
}

void NavigationWorld::Clear() {
  for (AgentRecord& record : impl_->agents) {
    if (!record.active) continue;
    impl_->LeaveCrowd(record);
    record.active = false;
    record.follow = AgentHandle{};
  }
  impl_->count = 0;
}

bool NavigationWorld::Contains(AgentHandle agent) const {
  if (agent.slot < 0 || agent.slot >= static_cast<int>(impl_->agents.size())) return false;
  const AgentRecord& record = impl_->agents[static_cast<size_t>(agent.slot)];
  return record.active && record.generation == agent.generation;
}

int NavigationWorld::AgentCount() const { return impl_->count; }

bool NavigationWorld::IsFull() const { return impl_->count >= impl_->settings.maxAgents; }

Vector3 NavigationWorld::GetPosition(AgentHandle agent) const {
  AgentRecord& record = impl_->Record(agent);
  impl_->SyncPosition(record);
  return Vector3{record.x, record.y, 0.0f};
}

void NavigationWorld::Warp(AgentHandle agent, Vector3 position) {
  AgentRecord& record = impl_->Record(agent);
  impl_->RequirePosition(position);
  const bool inCrowd = record.crowdIndex >= 0;
  impl_->LeaveCrowd(record);
  record.x = position.x;
  record.y = position.y;
  // Detour has no teleport; joining again at the new place also drops the old velocity.
  if (inCrowd) impl_->JoinCrowd(record);
}

Vector3 NavigationWorld::GetDestination(AgentHandle agent) const {
  const AgentRecord& record = impl_->Record(agent);
  return Vector3{record.destinationX, record.destinationY, 0.0f};
}

void NavigationWorld::SetDestination(AgentHandle agent, Vector3 destination) {
  AgentRecord& record = impl_->Record(agent);
  if (!IsFinite(destination.x) || !IsFinite(destination.y)) {
    throw std::invalid_argument("NavigationWorld: the destination must be finite");
  }
  const NavigationSettings& bounds = impl_->settings;
  // The nearest walkable point, as a navmesh gives for a destination off the mesh.
  record.destinationX = std::clamp(destination.x, bounds.minX, bounds.maxX);
  record.destinationY = std::clamp(destination.y, bounds.minY, bounds.maxY);
  record.follow = AgentHandle{};
  record.moving = true;
}

void NavigationWorld::Follow(AgentHandle agent, AgentHandle target) {
  AgentRecord& record = impl_->Record(agent);
  if (!target.IsSet()) {
    record.follow = AgentHandle{};
    return;
  }
  AgentRecord& followed = impl_->Record(target);
  if (target == agent) throw std::invalid_argument("NavigationWorld: an agent cannot follow itself");
  impl_->SyncPosition(followed);
  record.follow = target;
  record.destinationX = followed.x;
  record.destinationY = followed.y;
  record.moving = true;
}

AgentHandle NavigationWorld::GetFollowTarget(AgentHandle agent) const { return impl_->Record(agent).follow; }

void NavigationWorld::Stop(AgentHandle agent) {
  AgentRecord& record = impl_->Record(agent);
  record.moving = false;
  record.follow = AgentHandle{};
  impl_->SyncPosition(record);
  impl_->Halt(record);
}

bool NavigationWorld::HasReachedDestination(AgentHandle agent) const {
  AgentRecord& record = impl_->Record(agent);
  impl_->SyncPosition(record);
  const float dx = record.destinationX - record.x;
  const float dy = record.destinationY - record.y;
  return std::sqrt(dx * dx + dy * dy) <= record.stoppingDistance + kArrivalTolerance;
}

float NavigationWorld::GetSpeed(AgentHandle agent) const { return impl_->Record(agent).speed; }

void NavigationWorld::SetSpeed(AgentHandle agent, float speed) {
  AgentRecord& record = impl_->Record(agent);
  RequireFiniteNonNegative(speed, "speed");
  record.speed = speed;
  impl_->PushParams(record);
}

float NavigationWorld::GetRadius(AgentHandle agent) const { return impl_->Record(agent).radius; }

void NavigationWorld::SetRadius(AgentHandle agent, float radius) {
  AgentRecord& record = impl_->Record(agent);
  impl_->RequireRadius(radius);
  record.radius = radius;
  impl_->PushParams(record);
}

float NavigationWorld::GetAcceleration(AgentHandle agent) const { return impl_->Record(agent).acceleration; }

void NavigationWorld::SetAcceleration(AgentHandle agent, float acceleration) {
  AgentRecord& record = impl_->Record(agent);
  RequireFiniteNonNegative(acceleration, "acceleration");
  record.acceleration = acceleration;
  impl_->PushParams(record);
}

float NavigationWorld::GetStoppingDistance(AgentHandle agent) const {
  return impl_->Record(agent).stoppingDistance;
}

void NavigationWorld::SetStoppingDistance(AgentHandle agent, float distance) {
  AgentRecord& record = impl_->Record(agent);
  RequireFiniteNonNegative(distance, "stopping distance");
  record.stoppingDistance = distance;
}

bool NavigationWorld::IsAvoidanceEnabled(AgentHandle agent) const { return impl_->Record(agent).avoidance; }

void NavigationWorld::SetAvoidanceEnabled(AgentHandle agent, bool enabled) {
  AgentRecord& record = impl_->Record(agent);
  record.avoidance = enabled;
  impl_->PushParams(record);
}

bool NavigationWorld::IsEnabled(AgentHandle agent) const { return impl_->Record(agent).enabled; }

void NavigationWorld::SetEnabled(AgentHandle agent, bool enabled) {
  AgentRecord& record = impl_->Record(agent);
  if (record.enabled == enabled) return;
  if (enabled) {
    impl_->JoinCrowd(record);
  } else {
    impl_->LeaveCrowd(record);
  }
  record.enabled = enabled;
}

void NavigationWorld::Update(double scaledDeltaSeconds) {
  if (!std::isfinite(scaledDeltaSeconds) || scaledDeltaSeconds < 0.0) {
    throw std::invalid_argument("NavigationWorld::Update: the delta must be finite and not negative");
  }
  if (scaledDeltaSeconds == 0.0) return;
  // The small tolerance keeps a delta of exactly 1/30 from becoming two steps through rounding.
  const int steps = std::max(1, static_cast<int>(std::ceil(scaledDeltaSeconds / kMaxStepSeconds - 1e-9)));
  const float step = static_cast<float>(scaledDeltaSeconds / steps);
  for (int i = 0; i < steps; ++i) impl_->Step(step);
}

}  // namespace Engine
