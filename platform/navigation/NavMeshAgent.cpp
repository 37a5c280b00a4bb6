/*
 * Holds an agent's settings, destination and follow target, and forwards changes to its system's
 * world whenever the agent stands in one. Outside a world the local fields are used instead, and
 * AgentSystem::Add later copies the settings from them. InWorld() is the gate in front of the
 * handle-based calls here. lastWritten_ is shared with AgentSystem, which compares it with the
 * transform to notice moves made elsewhere.
 */
#include "platform/navigation/NavMeshAgent.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/navigation/AgentSystem.hpp"
#include "platform/navigation/ArrivalSteering.hpp"

namespace Engine {
namespace {

void RequireNonNegative(float value, const char* what) {
  // The isfinite test also catches NaN, which would pass the comparison with 0.
  if (!std::isfinite(value) || value < 0.0f) {
    throw std::invalid_argument(std::string("NavMeshAgent: ") + what + " " + std::to_string(value) +
                                " must be finite and not negative");
  }
}

}  // namespace

NavMeshAgent::~NavMeshAgent() {
  if (AgentSystem* owner = system_.Get()) owner->Remove(this);
}

// The system takes agents destroyed mid-frame out of its world before their own OnDisable runs,
// so a set handle alone does not mean the agent still stands in the world.
bool NavMeshAgent::InWorld() const { return system_ && handle_.IsSet() && system_->World().Contains(handle_); }

Vector3 NavMeshAgent::CurrentPosition() const { return transform().position(); }

Vector3 NavMeshAgent::destination() const {
  return InWorld() ? system_->World().GetDestination(handle_) : destination_;
}

// An explicit destination ends any following; otherwise the next SyncIn would steer back to the
// target.
void NavMeshAgent::SetDestination(const Vector3& destination) {
  destination_ = {destination.x, destination.y, 0.0f};
  follow_.Reset();
  if (InWorld()) system_->World().SetDestination(handle_, destination_);
}

void NavMeshAgent::Follow(NavMeshAgent* target) {
  if (target == this) throw std::invalid_argument("NavMeshAgent: an agent cannot follow itself");
  follow_ = target;
  if (!target || !InWorld()) return;
  // The system keeps the destination on the target from now on (see AgentSystem::SyncIn).
  system_->SyncIn(*this);
}

void NavMeshAgent::Stop() {
  follow_.Reset();
  if (InWorld()) system_->World().Stop(handle_);
}

bool NavMeshAgent::HasReachedDestination() const {
  if (InWorld()) return system_->World().HasReachedDestination(handle_);
  const Vector3 position = CurrentPosition();
  // Outside a world the same question is answered by planar distance: with a stopping distance of
  // 0.5, anything within 0.51 counts as arrived.
  return std::hypot(position.x - destination_.x, position.y - destination_.y) <= stoppingDistance_ + kArrivalTolerance;
}

// The transform takes the position as given, while the world gets it clamped into its bounds.
// Setting the destination to the same spot keeps the agent from walking back towards its old goal.
void NavMeshAgent::Warp(const Vector3& position) {
  follow_.Reset();
  transform().SetPosition(position);
  destination_ = {position.x, position.y, 0.0f};
  // Must come after SetPosition, or the next SyncIn would take this warp for an outside move.
  lastWritten_ = transform().position();
  if (!InWorld()) return;
  NavigationWorld& world = system_->World();
  const Vector3 placed = system_->Clamp(position);
  world.Warp(handle_, placed);
  world.SetDestination(handle_, placed);
}

void NavMeshAgent::SetSpeed(float speed) {
  RequireNonNegative(speed, "speed");
  // The world is told first, so if it throws, speed_ keeps its old value; the other numeric
  // setters use the same order.
  if (InWorld()) system_->World().SetSpeed(handle_, speed);
  speed_ = speed;
}

void NavMeshAgent::SetRadius(float radius) {
  RequireNonNegative(radius, "radius");
  if (InWorld()) system_->World().SetRadius(handle_, radius);
  radius_ = radius;
}

void NavMeshAgent::SetAcceleration(float acceleration) {
  RequireNonNegative(acceleration, "acceleration");
  if (InWorld()) system_->World().SetAcceleration(handle_, acceleration);
  acceleration_ = acceleration;
}

void NavMeshAgent::SetStoppingDistance(float distance) {
  RequireNonNegative(distance, "stopping distance");
  if (InWorld()) system_->World().SetStoppingDistance(handle_, distance);
  stoppingDistance_ = distance;
}

void NavMeshAgent::SetAvoidanceEnabled(bool enabled) {
  if (InWorld()) system_->World().SetAvoidanceEnabled(handle_, enabled);
  avoidance_ = enabled;
}

void NavMeshAgent::Deserialize(const FieldReader& fields) {
  // Each value is preloaded with the current setting and goes through its setter, so content gets
  // the same range check as code.
  float value = radius_;
  if (fields.Read("radius", value)) SetRadius(value);
  value = speed_;
  if (fields.Read("speed", value)) SetSpeed(value);
  value = acceleration_;
  if (fields.Read("acceleration", value)) SetAcceleration(value);
  value = stoppingDistance_;
  if (fields.Read("stoppingDistance", value)) SetStoppingDistance(value);
  fields.Read("avoidance", avoidance_);
}

void NavMeshAgent::OnEnable() {
  if (!InWorld()) return;
  NavigationWorld& world = system_->World();
  world.SetEnabled(handle_, true);
  // Back at rest where the object stands now, not on the way to an old destination.
  const Vector3 placed = system_->Clamp(CurrentPosition());
  // While disabled, the object may have been moved, so the world agent is brought to the
  // transform, clamped into the bounds.
  world.Warp(handle_, placed);
  world.SetDestination(handle_, placed);
  destination_ = placed;
  // Following does not survive a disable and enable; Follow has to be called again.
  follow_.Reset();
  lastWritten_ = CurrentPosition();
}

// The agent stays in the system's list and keeps its handle; AgentSystem::Update skips its
// transform until it is enabled again.
void NavMeshAgent::OnDisable() {
  if (InWorld()) system_->World().SetEnabled(handle_, false);
}

// The destructor makes the same call. A successful Remove clears system_, and a repeated one finds
// no entry and returns false, so both may run.
void NavMeshAgent::OnDestroy() {
  if (AgentSystem* owner = system_.Get()) owner->Remove(this);
}

}  // namespace Engine
