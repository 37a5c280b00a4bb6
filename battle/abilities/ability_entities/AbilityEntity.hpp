#pragma once

#include <memory>
#include <vector>

#include "app_core/metadata/Metadata.hpp"
#include "battle/ability_configs/AbilityEntityArgs.hpp"
#include "battle/abilities/ability_entities/EntityHitCheckStrategy.hpp"
#include "battle/abilities/ability_entities/EntityLifetimeStrategy.hpp"
#include "battle/abilities/ability_entities/EntityMovementStrategy.hpp"
#include "battle/entities/Entity.hpp"
#include "platform/async/Task.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel::Core::VisualDebug {
class DebugCircleDrawer;
}

namespace Vantorel {

class EntitySpawnAbility;

// The projectile or area an entity-spawn ability leaves on the board. After its warm-up, in
// every fixed physics step, its lifetime strategy tests for hits and then its movement strategy
// moves it; each hit entity that passes the target filter is reported (OnHitTarget) to the
// ability, which applies its effects. It ends, once, through DestroyEntity: by its lifetime,
// by the distance guard or with the room.
//
// Designer fields on the template:
//   {"$type": "AbilityEntity", "debugCircleTemplate": {"$ref": "templates/DebugCircle"}}
class AbilityEntity final : public Core::Entities::Entity {
 public:
  Engine::Event<int> OnHitCheck;
  Engine::Event<Core::Entities::Entity*> OnHitTarget;
  Engine::Event<> OnWarmupEnded;
  Engine::Event<> OnFinish;

  // Takes the ability's latest cast (its Actor and OriginalTarget), builds the strategies,
  // starts the warm-up and shows the debug circle. Once only.
  void Setup(std::shared_ptr<EntitySpawnAbility> ability, AbilityEntityArgs abilityEntityArgs,
             std::shared_ptr<System::Metadata::Metadata> viewMetadata);
  Engine::Task<void> SetupCompletionTask() const { return setupCompletionSource_.GetTask(); }
  Engine::Task<void> WarmupCompletionTask() const { return warmupCompletionSource_.GetTask(); }
  bool IsWarmupComplete() const { return warmupCompletionSource_.IsCompleted(); }

  // Asks the hit-check strategy, keeps the candidates within the target filter, reports each
  // and the count; whether anything counted.
  bool HitCheck();

  // Raises OnFinish, then ends the entity; later calls do nothing.
  void DestroyEntity() override;
  bool IsFinished() const { return finished_; }

  EntitySpawnAbility* Ability() const { return ability_.get(); }
  const AbilityEntityArgs& abilityEntityArgs() const { return args_; }
  const std::shared_ptr<System::Metadata::Metadata>& ViewMetadata() const { return viewMetadata_; }
  // The diameter views draw it at.
  float Scale() const { return 2.0f * GetHitColliderRadius(); }
  EntityLifetimeStrategy* LifetimeStrategy() const { return lifetimeStrategy_.get(); }
  EntityMovementStrategy* MovementStrategy() const { return movementStrategy_.get(); }
  EntityHitCheckStrategy* HitCheckStrategy() const { return hitCheckStrategy_.get(); }
  Core::VisualDebug::DebugCircleDrawer* DebugCircle() const;

  // --- Entity ---
  bool IsValidTarget() const override { return isValidTarget_; }
  void SetIsValidTarget(bool value) override { isValidTarget_ = value; }
  bool IsAlive() const override { return isAlive_; }
  void SetIsAlive(bool value) override { isAlive_ = value; }
  Core::Units::Teams::Teams team() const override { return team_; }
  void SetTeam(Core::Units::Teams::Teams value) override { team_ = value; }
  std::shared_ptr<Core::CombatActions::CombatAction> currentAction() const override { return nullptr; }
  // x and y of its position.
  Engine::Vector2 GetLogicPosition() const override;
  float GetNavigationColliderRadius() const override { return 0.0f; }
  // The hit-check strategy's radius; 0 before set-up.
  float GetHitColliderRadius() const override;
  // Not something an ability entity has: NotImplementedException.
  std::vector<std::shared_ptr<Core::CombatActions::ICombatAction>> GetPossibleActions() const override;

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void FixedUpdate() override;

 private:
  static Engine::Task<void> Warmup(Engine::OwnerRef<AbilityEntity> self, int milliseconds, Engine::CancellationToken token);
  void EndWarmup();
  bool PassesTargetFilter(const Core::Entities::Entity& candidate) const;
  void CreateDebugCircle();

  std::shared_ptr<const Engine::ObjectTemplate> debugCircleTemplate_;
  Engine::Ref<Core::VisualDebug::DebugCircleDrawer> debugCircle_;
  Engine::TaskCompletionSource<void> setupCompletionSource_;
  Engine::TaskCompletionSource<void> warmupCompletionSource_;
  std::shared_ptr<EntitySpawnAbility> ability_;
  AbilityEntityArgs args_;
  std::unique_ptr<EntityLifetimeStrategy> lifetimeStrategy_;
  std::unique_ptr<EntityMovementStrategy> movementStrategy_;
  std::unique_ptr<EntityHitCheckStrategy> hitCheckStrategy_;
  std::shared_ptr<System::Metadata::Metadata> viewMetadata_;
  std::vector<Core::Entities::Entity*> kept_;
  bool isSetUp_ = false;
  bool finished_ = false;
  bool isValidTarget_ = false;
  bool isAlive_ = false;
  Core::Units::Teams::Teams team_ = Core::Units::Teams::Teams::Neutral;
};

}  // namespace Vantorel
