#pragma once

#include <memory>

#include "platform/core/Vector.hpp"
#include "platform/navigation/AgentHandle.hpp"
#include "platform/navigation/AgentParams.hpp"
#include "platform/navigation/NavigationSettings.hpp"

namespace Engine {

// The agents of one scene, moving with local avoidance over a flat rectangle of the game's XY
// plane. Detour's crowd steers around other agents, pushes overlapping ones apart and keeps
// agents on the mesh; the world steers each agent straight at its destination (on one convex
// polygon that is the path) at its speed, braking at its acceleration to stop there.
//
// The owner calls Update every frame with scaled game time. Positions and destinations are game
// coordinates; z is ignored on the way in and 0 on the way out. Main thread only.
//
// Per-agent calls with a handle of an agent that is not (or no longer) in this world throw
// std::invalid_argument; values out of their documented range throw std::invalid_argument.
class NavigationWorld {
 public:
  // std::invalid_argument for bounds that are not finite or empty, no agents, a negative
  // crowdedAgents, or a maximum radius that is not positive.
  explicit NavigationWorld(NavigationSettings settings = {});
  ~NavigationWorld();
  NavigationWorld(const NavigationWorld&) = delete;
  NavigationWorld& operator=(const NavigationWorld&) = delete;

  const NavigationSettings& Settings() const;

  // The agent starts at rest with its destination where it stands. std::length_error when the
  // world already holds maxAgents agents (IsFull); std::invalid_argument for a position outside
  // the bounds or a bad parameter.
  AgentHandle Add(const AgentParams& params);
  // false when the handle names no agent of this world. Agents that followed it keep going to
  // its last position.
  bool Remove(AgentHandle agent);
  void Clear();
  bool Contains(AgentHandle agent) const;
  int AgentCount() const;
  // Holds maxAgents agents: Add would be refused.
  bool IsFull() const;

  Vector3 GetPosition(AgentHandle agent) const;
  // Moves the agent at once, with no velocity left; its destination and whether it is on its
  // way are kept. std::invalid_argument outside the bounds.
  void Warp(AgentHandle agent, Vector3 position);

  Vector3 GetDestination(AgentHandle agent) const;
  // Sends the agent to the point, clamped into the bounds, and ends any following.
  void SetDestination(AgentHandle agent, Vector3 destination);
  // Follows another agent: at every update the destination becomes that agent's position. An
  // unset handle (AgentHandle{}) follows none and leaves the destination as it is. Following
  // itself is an error.
  void Follow(AgentHandle agent, AgentHandle target);
  // The followed agent, or an unset handle.
  AgentHandle GetFollowTarget(AgentHandle agent) const;
  // Halts the agent where it is and ends any following; the destination is kept, so it reports
  // reached only if it stopped close enough. SetDestination or Follow starts it again.
  void Stop(AgentHandle agent);
  // Within its stopping distance (plus a tolerance of 0.01) of its destination.
  bool HasReachedDestination(AgentHandle agent) const;

  float GetSpeed(AgentHandle agent) const;
  void SetSpeed(AgentHandle agent, float speed);
  float GetRadius(AgentHandle agent) const;
  void SetRadius(AgentHandle agent, float radius);
  float GetAcceleration(AgentHandle agent) const;
  void SetAcceleration(AgentHandle agent, float acceleration);
  float GetStoppingDistance(AgentHandle agent) const;
  void SetStoppingDistance(AgentHandle agent, float distance);
  // Without avoidance the agent walks through others and is not pushed by them; agents with
  // avoidance still make way for it.
  bool IsAvoidanceEnabled(AgentHandle agent) const;
  void SetAvoidanceEnabled(AgentHandle agent, bool enabled);
  // A disabled agent leaves the crowd: it keeps its place and settings, does not move, and
  // others neither avoid nor collide with it.
  bool IsEnabled(AgentHandle agent) const;
  void SetEnabled(AgentHandle agent, bool enabled);

  // Advances every agent by this much scaled game time: 0 moves nothing, and a long delta runs
  // in equal sub-steps of at most kMaxStepSeconds so avoidance stays stable.
  // std::invalid_argument for a negative or non-finite delta.
  void Update(double scaledDeltaSeconds);

  static constexpr double kMaxStepSeconds = 1.0 / 30.0;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
