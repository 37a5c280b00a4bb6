/*
 * Checks how abilities get their visuals and how long those visuals last. The first test asks the
 * view service directly which visual a team receives. The others cast a projectile ability through
 * a wrapped entity service that hangs a view under the spawned entity, and replace the visual
 * service with a small recording one. Both replacements are registered after the world is built
 * and before the cast. The tests then step frames until the projectile hits and watch what becomes
 * of the visual.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app_core/service_locator/GameServices.hpp"
#include "battle_view/units/AbilityEntityView.hpp"
#include "battle_view/units/AbilityViewMetadata.hpp"
#include "battle_view/units/AbilityViewService.hpp"
#include "battle_view/units/AbilityVisual.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/loop/Time.hpp"
#include "tests/battle/abilities/AbilityWorld.hpp"
#include "tests/battle_view/units/UnitViewWorld.hpp"

using Team = Vantorel::Core::Units::Teams::Teams;
using Vantorel::AbilityFactory;
using Vantorel::View::Abilities::AbilityViewMetadata;
using Vantorel::View::Abilities::AbilityViewService;
using Vantorel::View::Abilities::AbilityVisual;

TEST(AbilityViewServiceTest, ThePlayerGetsItsVisualAndEveryOtherTeamTheEnemiesOneOrThePlayersWhenUnset) {
  Vantorel::Testing::UnitViews::UnitViewWorld world;
  auto create = AbilityViewService::Create();
  // Creation is asynchronous, so frames have to pass before its result is read.
  world.Host().StepFrames(2);
  auto service = create.GetResult();
  auto* parent = &Engine::GameObject::Create("Entity")->transform();
  struct Case {
    const char* id;
    Team team;
    const char* visual;
  };
  // A1 has a visual of its own for enemies, which the neutral team shares. A2 yields the player's
  // visual for both of those teams, which is the fallback.
  const Case cases[] = {{"A1", Team::Player, "player-visual"},  {"A1", Team::Enemies, "enemy-visual"},
                        {"A1", Team::Neutral, "enemy-visual"},  {"A2", Team::Enemies, "player-visual"},
                        {"A2", Team::Neutral, "player-visual"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " for team " + std::to_string(static_cast<int>(c.team)));
    AbilityViewMetadata metadata;
    metadata.SetId(c.id);
    // The visual is made over time, so the result is read after stepping. The returned pair holds
    // a success flag and the visual, and the flag is asserted before the pointer is used.
    auto making = service->TryInstantiateAbilityVisualAsync(metadata, c.team, parent);
    world.Host().StepUntil([&] { return making.IsCompleted(); }, 5);
    auto [made, visual] = making.GetResult();
    ASSERT_TRUE(made);
    EXPECT_EQ(visual->gameObject().name(), c.visual);
    EXPECT_EQ(visual->transform().parent(), parent);
  }
  AbilityViewMetadata metadata;
  metadata.SetId("A1");
  // Without a parent there is nothing to attach the visual to. The request still completes, but
  // its flag is false.
  auto orphan = service->TryInstantiateAbilityVisualAsync(metadata, Team::Player, nullptr);
  world.Host().StepUntil([&] { return orphan.IsCompleted(); }, 5);
  EXPECT_FALSE(orphan.GetResult().first);
}

namespace {

using namespace Vantorel::Testing::Abilities;

// Ability entities with the view the game's entity template gives them.
class ViewedEntityService final : public Vantorel::Core::Entities::IEntityService {
 public:
  explicit ViewedEntityService(std::shared_ptr<TestEntityService> inner) : inner_(std::move(inner)) {}
  Vantorel::Core::Entities::Entity* SpawnAbilityEntity(Engine::Vector3 position, Engine::Transform* parent) override {
    auto* entity = inner_->SpawnAbilityEntity(position, parent);
    // The view sits on a child object, so it belongs to the entity's hierarchy and the entity can
    // be found by searching upwards from it.
    Engine::GameObject::Create("View", &entity->gameObject())->AddComponent<Vantorel::View::Abilities::AbilityEntityView>();
    return entity;
  }
  Vantorel::Core::Units::BoardUnit* SpawnBoardUnitEntity(Engine::Vector2Int gridIndex, Engine::Transform* parent) override {
    return inner_->SpawnBoardUnitEntity(gridIndex, parent);
  }

 private:
  std::shared_ptr<TestEntityService> inner_;
};

// Puts a stand-in visual object under the view, so the test can watch it.
class MarkerVisuals final : public Vantorel::View::Abilities::IAbilityViewService {
 public:
  Engine::Task<std::pair<bool, AbilityVisual*>> TryInstantiateAbilityVisualAsync(const System::Metadata::Metadata&, Team,
                                                                                Engine::Transform* parent) override {
    // The reference turns false once the object is destroyed, which is how the test notices the
    // end of the visual. The object is created even though the returned pair reports that no
    // visual was made.
    marker = Engine::Ref<Engine::GameObject>(Engine::GameObject::Create("Visual", &parent->gameObject()));
    co_return std::pair<bool, AbilityVisual*>{false, nullptr};
  }
  Engine::Ref<Engine::GameObject> marker;
};

// Gives each visual only its event emitter, set up on the entity, and counts the casts it hears.
class EmitterVisuals final : public Vantorel::View::Abilities::IAbilityViewService {
 public:
  Engine::Task<std::pair<bool, AbilityVisual*>> TryInstantiateAbilityVisualAsync(const System::Metadata::Metadata&, Team,
                                                                                Engine::Transform* parent) override {
    auto* emitter = Engine::GameObject::Create("Visual", &parent->gameObject())->AddComponent<Vantorel::View::Abilities::AbilityEventEmitter>();
    // Setup needs the ability entity, found by walking up from the parent. The result is
    // dereferenced at once, so this service works only beneath an ability entity.
    emitter->Setup(*parent->gameObject().GetComponentInParent<Vantorel::AbilityEntity>());
    // Grows by one for each visual requested, which lets the test tell that a second cast produced
    // a second visual.
    ++made;
    co_return std::pair<bool, AbilityVisual*>{false, nullptr};
  }
  int made = 0;
};

// The projectile starts at the caster, follows the target and ends when it comes close enough to
// hit. Its end therefore depends on distance and speed and not on a fixed time.
Vantorel::AbilityEntityArgs ChasingProjectile() {
  Vantorel::AbilityEntityArgs args;
  args.spawn = Vantorel::EntitySpawnType::Caster;
  args.movement = Vantorel::EntityMovementType::ChaseTarget;
  args.speed = 5.0f;
  args.lifetime = Vantorel::AbilityLifetimeType::UntilHit;
  args.hitCheck = Vantorel::EntityHitCheckType::Distance;
  args.hitCheckDiameter = 0.2f;
  args.targetFilter = Vantorel::AbilityTargetFilter::CombatActionTargetOnly;
  return args;
}

// Frames from the projectile's hit until its visual is gone, at a game speed.
int FramesTheVisualOutlivesItsEntity(float overtimeSeconds, float gameSpeed) {
  AbilityWorld w;
  // The wrapper keeps the world's own entity service inside it, so spawning still goes through
  // that service and gains a view on the way.
  ServiceLocator::GameServices::RegisterService<Vantorel::Core::Entities::IEntityService>(
      std::make_shared<ViewedEntityService>(w.entities));
  auto visuals = std::make_shared<MarkerVisuals>();
  ServiceLocator::GameServices::RegisterService<Vantorel::View::Abilities::IAbilityViewService>(visuals);
  auto config = Config("spawn", Vantorel::AbilityType::EntitySpawn, {DamageEffect(5.0f)});
  config->abilityEntityArgs = ChasingProjectile();
  auto metadata = std::make_shared<AbilityViewMetadata>();
  metadata->SetId("A1");
  metadata->visualOvertimeInSeconds = overtimeSeconds;
  auto ability = AbilityFactory::Build(*config, metadata);
  ability->Cast(w.caster, w.target);
  Vantorel::AbilityEntity* projectile = w.Entity(0);
  if (!projectile) {
    ADD_FAILURE() << "no projectile";
    return -1;
  }
  bool finished = false;
  // Subscribed before any frame is stepped, so the finish cannot be missed.
  projectile->OnFinish.Add([&] { finished = true; });
  // The time scale is global. It changes only after the early return above, so that path has
  // nothing to restore, and it is set back to 1 before the function returns.
  Engine::Time::SetTimeScale(gameSpeed);
  w.Units().Host().StepUntil([&] { return finished; }, 300);
  EXPECT_TRUE(finished);
  // Checked only with an overtime, since without one the marker is already gone by now.
  if (overtimeSeconds > 0) {
    EXPECT_TRUE(visuals->marker) << "the visual outlives the entity";
  }
  // Counting starts in the frame the entity finished. The count is 0 when the marker has already
  // gone, and negative when it is still there after 300 frames.
  const int frames = w.Units().Host().StepUntil([&] { return !visuals->marker; }, 300);
  Engine::Time::SetTimeScale(1);
  return frames;
}

}  // namespace

TEST(AbilityEntityViewTest, AVisualOutlivesItsEntityByItsOvertimeInGameTime) {
  // 0.25 s is 15 frames of game time at speed 1; at speed 2 it takes half the real frames.
  EXPECT_NEAR(FramesTheVisualOutlivesItsEntity(0.25f, 1.0f), 15, 1);
  // At double speed 0.25 s of game time takes 7.5 real frames, so the eighth frame is the first to
  // reach it. The tolerance of one frame covers the rounding.
  EXPECT_NEAR(FramesTheVisualOutlivesItsEntity(0.25f, 2.0f), 8, 1);
  // Without an overtime the visual goes with its entity, in the frame the entity ends.
  EXPECT_EQ(FramesTheVisualOutlivesItsEntity(0.0f, 1.0f), 0);
}

TEST(AbilityEntityViewTest, AVisualGoneWithItsEntityHearsNoLaterCastOfTheAbility) {
  AbilityWorld w;
  ServiceLocator::GameServices::RegisterService<Vantorel::Core::Entities::IEntityService>(
      std::make_shared<ViewedEntityService>(w.entities));
  auto visuals = std::make_shared<EmitterVisuals>();
  ServiceLocator::GameServices::RegisterService<Vantorel::View::Abilities::IAbilityViewService>(visuals);
  auto config = Config("spawn", Vantorel::AbilityType::EntitySpawn, {DamageEffect(5.0f)});
  config->abilityEntityArgs = ChasingProjectile();
  auto metadata = std::make_shared<AbilityViewMetadata>();
  metadata->SetId("A1");
  auto ability = AbilityFactory::Build(*config, metadata);
  // The first projectile hits and goes, its visual with it in the same frame.
  ability->Cast(w.caster, w.target);
  // The entity lookup gives null once the first projectile is gone. A negative result would mean
  // it never hit, and the rest of the test would prove nothing.
  ASSERT_GE(w.Units().Host().StepUntil([&] { return !w.Entity(0); }, 300), 0);
  EXPECT_EQ(visuals->made, 1);
  // The ability casts again: the gone visual's emitter must not be reached.
  ability->Cast(w.caster, w.target);
  // The frames give the second projectile's view time to ask for its visual. Reaching 2 shows that
  // the cast went through with the first emitter already destroyed.
  w.Step(2);
  EXPECT_EQ(visuals->made, 2);
}
