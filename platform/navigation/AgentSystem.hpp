#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/navigation/NavigationSettings.hpp"
#include "platform/navigation/NavigationWorld.hpp"

namespace Engine {

class FieldReader;
class NavMeshAgent;

// The scene's local-avoidance system: the agents it holds move every frame by the frame's
// scaled game time, steering around each other. Code decides which agents belong to it.
//
//   {"$type": "AgentSystem", "minX": -20, "minY": -20, "maxX": 20, "maxY": 20,
//    "maxAgents": 512, "maxAgentRadius": 2, "crowdedAgents": 40}
class AgentSystem final : public Behaviour {
 public:
  AgentSystem() = default;
  ~AgentSystem() override;

  // Takes the agent in (from another system too) at its object's position, clamped into the
  // bounds, at rest. Null, a destroyed agent or one already held changes nothing.
  // std::length_error when the system is full (IsFull).
  void Add(NavMeshAgent* agent);
  // Lets the agent go; it stays where it is. False when the system does not hold it.
  bool Remove(NavMeshAgent* agent);
  void Clear();
  bool Contains(const NavMeshAgent* agent) const;
  int AgentCount() const;
  // Holds the settings' maxAgents: the next Add is refused.
  bool IsFull() const { return AgentCount() >= settings_.maxAgents; }

  const NavigationSettings& Settings() const { return settings_; }
  // Before the first agent joins; the bounds are fixed from then on.
  void SetSettings(const NavigationSettings& settings);

  void Deserialize(const FieldReader& fields) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  friend class NavMeshAgent;
  NavigationWorld& World();
  Vector3 Clamp(const Vector3& position) const;
  // Puts moved transforms and followed agents into the world before it steps.
  void SyncIn(NavMeshAgent& agent);

  struct Held {
    Ref<NavMeshAgent> agent;
    const NavMeshAgent* identity;  // compared only: finds an agent whose handle reads absent
    AgentHandle handle;
  };

  NavigationSettings settings_;
  std::unique_ptr<NavigationWorld> world_;
  std::vector<Held> agents_;
};

}  // namespace Engine
