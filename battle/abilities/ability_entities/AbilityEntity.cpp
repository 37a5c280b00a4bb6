/*
 * Runs a spawned ability entity from set-up to its end. Setup stores the ability and its args,
 * builds the three strategies from them and only then sets isSetUp_, without which FixedUpdate and
 * HitCheck do nothing. FixedUpdate drives the lifetime and movement strategies, while HitCheck
 * filters what the hit-check strategy finds and raises the events that listeners such as the
 * spawning ability act on. DestroyEntity sets finished_, which stops all further steps. The entity
 * shares ownership of its ability, so the ability lives at least as long as the entity does.
 */
#include "battle/abilities/ability_entities/AbilityEntity.hpp"

#include <stdexcept>

#include "app_core/logger/GameLogTags.hpp"
#include "app_core/utilities/TimeUtils.hpp"
#include "battle/abilities/EntitySpawnAbility.hpp"
#include "battle/abilities/ability_entities/EntityStrategyFactory.hpp"
#include "battle/debug/DebugCircleDrawer.hpp"
#include "battle/graph/NotImplementedException.hpp"
#include "battle/locator/BattleServices.hpp"
#include "battle/teams/TeamsUtils.hpp"
#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/loop/Time.hpp"

namespace Vantorel {

using Core::Entities::Entity;

void AbilityEntity::Setup(std::shared_ptr<EntitySpawnAbility> ability, AbilityEntityArgs abilityEntityArgs,
                          std::shared_ptr<System::Metadata::Metadata> viewMetadata) {
  // Both checks come before any field is changed, so a refused call leaves the entity as it was.
  if (isSetUp_) throw std::logic_error("An ability entity is set up once only");
  if (!ability) throw std::invalid_argument("An ability entity needs the ability that spawned it");
  ability_ = std::move(ability);
  args_ = abilityEntityArgs;
  // The strategies are handed this entity and args_, so ability_ and args_ must be stored before
  // this point. Actor and OriginalTarget are read now, and a later cast of the same ability does
  // not change the pointers passed here.
  lifetimeStrategy_ = EntityStrategyFactory::Lifetime(args_, *this);
  movementStrategy_ = EntityStrategyFactory::Movement(args_, *this, ability_->OriginalTarget());
  hitCheckStrategy_ = EntityStrategyFactory::HitCheck(args_, *this, ability_->Actor(), ability_->OriginalTarget());
  viewMetadata_ = std::move(viewMetadata);
  // Set only once the strategies exist, because FixedUpdate and HitCheck use them without a null
  // check.
  isSetUp_ = true;
  // With a warm-up of 0 or less, OnWarmupEnded is raised inside Setup, before the set-up task
  // completes. A listener added after Setup returns misses it and has to ask IsWarmupComplete
  // instead.
  if (args_.warmupDurationInSeconds > 0.0f) {
    const int milliseconds = TimeUtils::ToMilliseconds(args_.warmupDurationInSeconds);
    StartRoutine([this, milliseconds](Engine::CancellationToken token) {
      return Warmup(Engine::Ref<AbilityEntity>(this), milliseconds, std::move(token));
    });
  } else {
    EndWarmup();
  }
  setupCompletionSource_.SetResult();
  CreateDebugCircle();
}

Engine::Task<void> AbilityEntity::Warmup(Engine::OwnerRef<AbilityEntity> self, int milliseconds, Engine::CancellationToken token) {
  co_await Engine::Async::Delay(milliseconds, token);
  self->EndWarmup();
}

void AbilityEntity::EndWarmup() {
  // Keeps the event to one raise.
  if (warmupCompletionSource_.IsCompleted()) return;
  // The completed source is also the flag behind IsWarmupComplete, so it is set before the event:
  // listeners already see the warm-up as over.
  warmupCompletionSource_.SetResult();
  OnWarmupEnded.Invoke();
}

void AbilityEntity::CreateDebugCircle() {
  if (!debugCircleTemplate_) return;
  Engine::Transform& own = transform();
  // A child of the entity, so that it follows it and goes with it.
  Engine::GameObject* circle = debugCircleTemplate_->Instantiate(&own, own.position());
  circle->transform().SetRotation(own.rotation());
  auto* drawer = circle->GetComponent<Core::VisualDebug::DebugCircleDrawer>();
  // A template without a drawer still leaves its instance under the entity, but debugCircle_ stays
  // empty and HitCheck has nothing to light up.
  if (!drawer) return;
  debugCircle_ = drawer;
  // Setup calls this after building the hit-check strategy; any earlier, the radius would read as
  // 0. The keep time goes from milliseconds to seconds, so 250 becomes 0.25.
  drawer->Setup(&own, GetHitColliderRadius(), args_.debugBaseColor, args_.debugBorderThickness,
                static_cast<float>(args_.debugMillisecondsToKeepAfterDestroy) / 1000.0f);
}

Core::VisualDebug::DebugCircleDrawer* AbilityEntity::DebugCircle() const { return debugCircle_.Get(); }

void AbilityEntity::FixedUpdate() {
  if (!isSetUp_ || finished_ || !IsWarmupComplete()) return;
  const float fixedDeltaTime = Engine::Time::fixedDeltaTime();
  lifetimeStrategy_->LifetimeUpdate(fixedDeltaTime);
  // An entity its lifetime has just ended stays where it is.
  if (!finished_) movementStrategy_->Move(fixedDeltaTime);
}

bool AbilityEntity::HitCheck() {
  if (!isSetUp_) return false;
  // kept_ is a member so that its storage is reused from check to check. A listener must not call
  // HitCheck on this same entity, as that would clear the list while it is being walked.
  kept_.clear();
  for (Entity* candidate : hitCheckStrategy_->HitCheck()) {
    if (PassesTargetFilter(*candidate)) kept_.push_back(candidate);
  }
  // During the warm-up, candidates are still counted and returned but not reported as hits. With
  // three candidates of which one is filtered out, OnHitCheck gets 2 and the result is true either
  // way, while OnHitTarget is raised twice after the warm-up and not at all before.
  if (IsWarmupComplete()) {
    for (Entity* hit : kept_) OnHitTarget.Invoke(hit);
  }
  if (auto* circle = debugCircle_.Get()) circle->Show(true, args_.debugHitColor, args_.debugHitFeedbackInMilliseconds);
  const int count = static_cast<int>(kept_.size());
  OnHitCheck.Invoke(count);
  return count > 0;
}

bool AbilityEntity::PassesTargetFilter(const Entity& candidate) const {
  using Core::Units::Teams::RelativeTeams;
  using Core::Units::Teams::TeamsUtils;
  const Core::Units::Teams::Teams actorTeam = ability_->ActorTeam();
  switch (args_.targetFilter) {
    case AbilityTargetFilter::Everything:
      return true;
    case AbilityTargetFilter::RelativeTeam:
      // Any other relative team matches nobody and never reaches GetRelativeTeam.
      if (args_.relativeTeam != RelativeTeams::OtherTeam && args_.relativeTeam != RelativeTeams::SameTeam) return false;
      return candidate.team() == TeamsUtils::GetRelativeTeam(actorTeam, args_.relativeTeam);
    case AbilityTargetFilter::CombatActionTargetOnly:
      // Compares identity, so with no original target nobody passes.
      return &candidate == ability_->OriginalTarget();
  }
  // Reached only by a filter value outside the named ones, and logged once per candidate tested.
  Core::Effects::BattleServices::Logger()->Log(BrannicGames::GameLogTags::ENTITY,
                                               "Ability Target Filter not selected! Returning default: RelativeTeam->Other");
  return candidate.team() == TeamsUtils::GetRelativeTeam(actorTeam, RelativeTeams::OtherTeam);
}

void AbilityEntity::DestroyEntity() {
  // A hit, the end of the room and the distance guard may all end it in one step: once is all.
  if (finished_) return;
  // Set before OnFinish is raised, so a listener that calls DestroyEntity again returns at the
  // check above.
  finished_ = true;
  OnFinish.Invoke();
  Entity::DestroyEntity();
}

Engine::Vector2 AbilityEntity::GetLogicPosition() const {
  const Engine::Vector3 position = transform().position();
  return {position.x, position.y};
}

float AbilityEntity::GetHitColliderRadius() const { return hitCheckStrategy_ ? hitCheckStrategy_->HitCheckRadius() : 0.0f; }

std::vector<std::shared_ptr<Core::CombatActions::ICombatAction>> AbilityEntity::GetPossibleActions() const {
  throw NotImplementedException("An ability entity has no combat actions");
}

void AbilityEntity::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("debugCircleTemplate", debugCircleTemplate_);
}

}  // namespace Vantorel
