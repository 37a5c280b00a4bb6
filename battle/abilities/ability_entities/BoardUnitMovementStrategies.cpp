// The two movements forced on board units by movement abilities.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app_core/constants/GameConstants.hpp"
#include "battle/abilities/ability_entities/DashToTargetBoardUnitMovementStrategy.hpp"
#include "battle/abilities/ability_entities/PointTarget.hpp"
#include "battle/abilities/ability_entities/TeleportToTargetBoardUnitMovementStrategy.hpp"
#include "battle/units/BoardUnit.hpp"
#include "platform/async/Async.hpp"

namespace Vantorel {

using Core::Units::BoardUnit;
using Gameplay = Constants::GameConstants::Gameplay;

namespace {
// Closer than this to the stopping distance counts as arrived.
constexpr float kArrived = 0.00001f;
}  // namespace

DashToTargetBoardUnitMovementStrategy::DashToTargetBoardUnitMovementStrategy(BoardUnit* entity, MovementTarget target,
                                                                             float movementMultiplier)
    : entity_(entity), target_(std::move(target)), movementMultiplier_(movementMultiplier) {}

// The static coroutine gets its own copies of the target and multiplier, so a running dash does
// not read this strategy's members.
Engine::Task<void> DashToTargetBoardUnitMovementStrategy::Move() { return Dash(entity_, target_, movementMultiplier_); }

Engine::Task<void> DashToTargetBoardUnitMovementStrategy::Dash(Engine::OwnerRef<BoardUnit> entity, MovementTarget target,
                                                               float movementMultiplier) {
  BoardUnit* unit = entity.Get();
  if (!unit) co_return;
  const float range = std::max(unit->GetNavigationColliderRadius() + target.GetNavigationColliderRadius() +
                                   Constants::GameConstants::Distance::MinorDistanceDefinition,
                               0.0f);
  const Engine::Vector2 start = unit->GetLogicPosition();
  // Read once, so a target that walks away afterwards does not bend the dash.
  const Engine::Vector2 endPoint = target.GetLogicPosition();
  const Engine::Vector2 direction = (endPoint - start).normalized();
  const float stepLength = movementMultiplier * Gameplay::DefaultSecondsTick;
  // Written as a negation so that NaN is refused along with infinity, zero and negative steps; the
  // division below needs a positive, finite step.
  if (!(std::isfinite(stepLength) && stepLength > 0.0f)) co_return;
  // Every step but the last is a full one along the dash line.
  const double maximumSteps = std::ceil(static_cast<double>((endPoint - start).magnitude()) / stepLength) + 1.0;
  for (std::int64_t step = 0; static_cast<double>(step) < maximumSteps; ++step) {
    unit = entity.Get();
    if (!unit->IsAlive() || !target.IsValidTarget()) co_return;
    const Engine::Vector2 position = unit->GetLogicPosition();
    const Engine::Vector2 toEnd = endPoint - position;
    // Also covers a start that coincides with the end point: the distance is 0, and the dash ends
    // before the direction is used.
    if (toEnd.sqrMagnitude() <= range * range) co_return;
    // How far along the dash line the stopping distance still is; none left once the unit has
    // passed it (or the end point lies beside its way).
    const float alongLine = toEnd.x * direction.x + toEnd.y * direction.y;
    const float remaining = alongLine - range;
    if (remaining <= kArrived) co_return;
    unit->SetDuringMovementData(target);
    // With step 0.25, distance 1 and range 0.4, 0.6 remains: the unit moves 0.25, 0.25 and 0.1,
    // and the fourth pass finds nothing left.
    unit->SetPosition(position + direction * std::min(stepLength, remaining));
    co_await Engine::Async::Delay(Gameplay::DefaultMillisecondsTick);
  }
}

TeleportToTargetBoardUnitMovementStrategy::TeleportToTargetBoardUnitMovementStrategy(BoardUnit* entity,
                                                                                     MovementTarget target, float offset)
    : entity_(entity), target_(std::move(target)), offset_(offset) {}

// The jump is made before the task is returned, so the caller gets a completed task, also when the
// unit is gone and nothing moved.
Engine::Task<void> TeleportToTargetBoardUnitMovementStrategy::Move() {
  if (BoardUnit* unit = entity_.Get()) {
    const Engine::Vector2 targetPosition = target_.GetLogicPosition();
    const Engine::Vector2 direction = (targetPosition - unit->GetLogicPosition()).normalized();
    // A positive offset lands beyond the target as seen from the unit, a negative one short of it.
    // From (0, 0) to a target at (3, 4), offset 5 gives (6, 8), which PointTarget then clamps to
    // the grid.
    unit->SetPosition(Core::Units::AI::PointTarget(targetPosition + direction * offset_).GetLogicPosition());
  }
  return Engine::Tasks::CompletedTask();
}

}  // namespace Vantorel
