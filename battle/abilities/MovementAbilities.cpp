// The abilities that move a unit before they strike.
#include <stdexcept>
#include <string>

#include "app_core/logger/GameLogTags.hpp"
#include "battle/abilities/CasterMovementAbility.hpp"
#include "battle/abilities/EntityMovementAbility.hpp"
#include "battle/abilities/TargetMovementAbility.hpp"
#include "battle/abilities/ability_entities/DashToTargetBoardUnitMovementStrategy.hpp"
#include "battle/abilities/ability_entities/PointTarget.hpp"
#include "battle/abilities/ability_entities/TeleportToTargetBoardUnitMovementStrategy.hpp"
#include "battle/effects/Effect.hpp"
#include "battle/locator/BattleServices.hpp"
#include "battle/units/BoardUnit.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

using Core::Entities::Entity;
using Core::Units::BoardUnit;

// Each type uses only one of the two numbers: offset reaches the teleport alone and
// velocityMultiplier the dash alone.
std::shared_ptr<Core::Units::BoardUnitMovementStrategy> EntityMovementAbility::GetMovementStrategy(
    BoardUnitMovementType movementType, BoardUnit* movementActor, MovementTarget movementTarget, float offset,
    float velocityMultiplier) {
  switch (movementType) {
    case BoardUnitMovementType::Dash:
      return std::make_shared<DashToTargetBoardUnitMovementStrategy>(movementActor, std::move(movementTarget),
                                                                     velocityMultiplier);
    case BoardUnitMovementType::Teleport:
      return std::make_shared<TeleportToTargetBoardUnitMovementStrategy>(movementActor, std::move(movementTarget), offset);
  }
  // Only a value outside the named types gets here. Both Run coroutines ask for the strategy
  // before they start the movement, so the exception leaves them with nothing moved, no hit and no
  // mana refund.
  Core::Effects::BattleServices::Logger()->LogError(BrannicGames::GameLogTags::ENTITY,
                                                    Engine::Format("{0} is not yet implemented!", movementType));
  throw std::out_of_range("movementType: " + std::to_string(static_cast<int>(movementType)) +
                          " is not a board-unit movement");
}

Engine::Task<void> CasterMovementAbility::Execute(Engine::Ref<Entity> actor, Engine::Ref<Entity> target) {
  // shared_from_this needs the ability to be owned by a shared_ptr already; one built on the stack
  // cannot be executed.
  return Run(std::static_pointer_cast<CasterMovementAbility>(shared_from_this()), std::move(actor), std::move(target));
}

Engine::Task<void> CasterMovementAbility::Run(std::shared_ptr<CasterMovementAbility> self, Engine::Ref<Entity> actor,
                                              Engine::Ref<Entity> target) {
  Engine::Ref<BoardUnit> caster = actor.As<BoardUnit>();
  // A caster that is not a board unit ends the cast here, with neither a hit nor a refund.
  if (!caster) co_return;
  // Taken now: the caster may be gone once the movement is over.
  auto actorAttributes = Core::Effects::Effect::AttributesOf(caster.Get());
  // The goal is the target entity itself, not a point worked out beforehand as in
  // TargetMovementAbility.
  auto strategy = GetMovementStrategy(self->args_.movement, caster.Get(), MovementTarget::OfEntity(target.Get()),
                                      self->args_.targetOffset, self->args_.velocityMultiplier);
  Engine::Task<bool> movement = caster->ForceMovementBehaviour(strategy, true);
  const bool moved = co_await movement;
  if (moved) {
    // Actor and target are looked up again after the wait, since either may have gone during the
    // move. The attributes are the ones taken before it.
    self->Hit(actor.Get(), actorAttributes, target.Get());
  } else if (BoardUnit* unit = caster.Get()) {
    unit->FillMana();
  }
}

Engine::Task<void> TargetMovementAbility::Execute(Engine::Ref<Entity> actor, Engine::Ref<Entity> target) {
  return Run(std::static_pointer_cast<TargetMovementAbility>(shared_from_this()), std::move(actor), std::move(target));
}

Engine::Task<void> TargetMovementAbility::Run(std::shared_ptr<TargetMovementAbility> self, Engine::Ref<Entity> actor,
                                              Engine::Ref<Entity> target) {
  // Here the target is the unit that moves, so it is the one that has to be a board unit; the
  // caster may be another kind of entity or missing.
  Engine::Ref<BoardUnit> moved = target.As<BoardUnit>();
  if (!moved) co_return;
  Entity* caster = actor.Get();
  const Engine::Vector2 targetPosition = moved->GetLogicPosition();
  // Without a caster both points are the same: a target at (3, 2) gives (3, 2) for the caster too.
  const Engine::Vector2 casterPosition = caster ? caster->GetLogicPosition() : targetPosition;
  const AbilityTargetMovementArgs& args = self->args_;
  using Core::Units::AI::PointTarget;
  // The points swap places between the two calls. A push passes the target's position first, along
  // with distanceToTravel; a pull passes the caster's first and leaves the distance out, so
  // distanceToTravel has no bearing on a pull. The result is fixed before the move starts, so a
  // caster that walks away meanwhile does not shift it.
  const Engine::Vector2 destination =
      args.isPush ? PointTarget(targetPosition, casterPosition, args.distanceToTravel).GetLogicPosition()
                  : PointTarget(casterPosition, targetPosition).GetLogicPosition();
  auto actorAttributes = Core::Effects::Effect::AttributesOf(caster);
  // The offset is 0 because the destination is already the final point; only a teleport would
  // receive it.
  auto strategy = GetMovementStrategy(args.movement, moved.Get(), MovementTarget::AtPoint(destination), 0.0f,
                                      args.velocityMultiplier);
  Engine::Task<bool> movement = moved->ForceMovementBehaviour(strategy, false);
  const bool done = co_await movement;
  if (done) {
    self->Hit(actor.Get(), actorAttributes, target.Get());
  } else if (auto* casterUnit = dynamic_cast<BoardUnit*>(actor.Get())) {
    casterUnit->FillMana();
  }
}

}  // namespace Vantorel
