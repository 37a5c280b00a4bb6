#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vector.hpp"
#include "platform/navigation/AgentHandle.hpp"

namespace Engine {

class AgentSystem;
class FieldReader;

// Moves its object over the scene's walkable plane with local avoidance, once an AgentSystem
// has taken it in: the system steps every agent it holds each frame in scaled game time and
// writes the new positions to the agents' transforms. Outside a system the agent keeps its
// settings and destination but does not move.
//
// Moving the object by other means (setting its transform) places the agent there at the next
// step. An agent that joins a system, or whose object becomes active again, starts at rest
// where it stands. A disabled agent keeps its place and others ignore it.
//
//   {"$type": "NavMeshAgent", "radius": 0.5, "speed": 3.5, "acceleration": 8,
//    "stoppingDistance": 0, "avoidance": true}
class NavMeshAgent final : public Behaviour {
 public:
  NavMeshAgent() = default;
  ~NavMeshAgent() override;

  // Where it is heading (clamped into the system's bounds while it is in one).
  Vector3 destination() const;
  // Heads for the point (z is ignored) and ends any following.
  void SetDestination(const Vector3& destination);
  // Heads for the other agent wherever it goes, until Stop, SetDestination or Follow again;
  // null follows none. An agent cannot follow itself (std::invalid_argument).
  void Follow(NavMeshAgent* target);
  NavMeshAgent* followTarget() const { return follow_.Get(); }
  // Halts where it is and ends any following; the destination is kept.
  void Stop();
  // Within its stopping distance (plus 0.01) of its destination.
  bool HasReachedDestination() const;
  // Puts the object and the agent at the point at once, at rest.
  void Warp(const Vector3& position);

  float speed() const { return speed_; }
  void SetSpeed(float speed);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float acceleration);
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float distance);
  // Without avoidance it walks through others and is not pushed by them.
  bool isAvoidanceEnabled() const { return avoidance_; }
  void SetAvoidanceEnabled(bool enabled);

  // The system that moves it, or null.
  AgentSystem* system() const { return system_.Get(); }

  void Deserialize(const FieldReader& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AgentSystem;
  bool InWorld() const;
  Vector3 CurrentPosition() const;

  float radius_ = 0.5f;
  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float stoppingDistance_ = 0.0f;
  bool avoidance_ = true;

  Vector3 destination_{};
  Ref<NavMeshAgent> follow_;
  Ref<AgentSystem> system_;
  AgentHandle handle_{};
  Vector3 lastWritten_{};  // the position the system last gave the transform
};

}  // namespace Engine
