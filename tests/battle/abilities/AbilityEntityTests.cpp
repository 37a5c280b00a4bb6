/*
 * Casts abilities that spawn entities, such as projectiles and areas, and steps a small battle to
 * see when the entities hit, tick and finish. SpawnAbility turns entity arguments and effects into
 * an ability, and AbilityWorld supplies the caster, the target and the stepping. The outcome is
 * read mostly from unit health, which starts at 100, and from events on the spawned entity. Those
 * are subscribed to after the cast, once the entity can be fetched by index.
 */
#include <gtest/gtest.h>

#include "battle/abilities/EntitySpawnAbility.hpp"
#include "battle/abilities/ability_entities/DurationAbilityEntityLifetimeStrategy.hpp"
#include "tests/battle/abilities/AbilityWorld.hpp"

namespace Vantorel::Testing::Abilities {
namespace {

// The base case for a single-target shot: it starts at the caster, follows the target and ends
// with its hit. Only the unit the action was aimed at can be hit.
AbilityEntityArgs Projectile() {
  AbilityEntityArgs args;
  args.spawn = EntitySpawnType::Caster;
  args.movement = EntityMovementType::ChaseTarget;
  args.speed = 5.0f;
  args.lifetime = AbilityLifetimeType::UntilHit;
  args.hitCheck = EntityHitCheckType::Distance;
  args.hitCheckDiameter = 0.2f;
  args.targetFilter = AbilityTargetFilter::CombatActionTargetOnly;
  return args;
}

// An area that stays where it spawns and hits by collision. It ends on its hit unless a test
// changes the lifetime.
AbilityEntityArgs Area(EntitySpawnType spawn, float diameter, AbilityTargetFilter filter) {
  AbilityEntityArgs args;
  args.spawn = spawn;
  args.movement = EntityMovementType::Static;
  args.lifetime = AbilityLifetimeType::UntilHit;
  args.hitCheck = EntityHitCheckType::Collision;
  args.hitCheckDiameter = diameter;
  args.targetFilter = filter;
  return args;
}

// The arguments are copied into the config, so a test may reuse or change its own afterwards.
std::shared_ptr<Ability> SpawnAbility(const AbilityEntityArgs& args, std::vector<Core::Effects::EffectArgs> effects) {
  auto config = Config("spawn", AbilityType::EntitySpawn, std::move(effects));
  config->abilityEntityArgs = args;
  return AbilityFactory::Build(*config, nullptr);
}

TEST(AbilityEntity, AProjectileChasesItsTargetHitsItOnceAndFinishesOnce) {
  AbilityWorld w;
  BoardUnit* far = w.Spawn(Team::Enemies, {4, 0});
  auto ability = SpawnAbility(Projectile(), {DamageEffect(5.0f)});
  auto cast = ability->Cast(w.caster, far);
  EXPECT_TRUE(cast.IsCompleted()) << "the cast is over once the entity is out";
  AbilityEntity* projectile = w.Entity(0);
  ASSERT_NE(projectile, nullptr);
  EXPECT_EQ(projectile->GetLogicPosition(), w.caster->GetLogicPosition());
  int finishes = 0;
  projectile->OnFinish.Add([&] { ++finishes; });

  // Chase the target while it walks away along y.
  far->SetPosition({4.5f, 2.5f});
  // Stops at the first loss of health, or gives up after 300 frames; the check below takes a count
  // above 0 as a hit.
  const int frames = w.Units().Host().StepUntil([&] { return w.Health(*far) < 100.0f; }, 300);
  ASSERT_GT(frames, 0);
  EXPECT_HEALTH(w.Health(*far), 95.0f);
  EXPECT_EQ(finishes, 1);
  // Time for a second hit, if the projectile were still active.
  w.Step(30);
  EXPECT_HEALTH(w.Health(*far), 95.0f);
  EXPECT_FALSE(w.Entity(0)) << "the projectile was destroyed";
  EXPECT_HEALTH(w.Health(*w.target), 100.0f) << "only the action's target counts";
}

TEST(AbilityEntity, AnEntityThatHitsThreeUnitsAppliesItsEffectsAndStartsItsChainThreeTimes) {
  AbilityWorld w;
  BoardUnit* second = w.Spawn(Team::Enemies, {1, 1});
  BoardUnit* third = w.Spawn(Team::Enemies, {2, 0});
  auto config = Config("burst", AbilityType::EntitySpawn, {DamageEffect(1.0f)});
  config->abilityEntityArgs = Area(EntitySpawnType::Target, 3.0f, AbilityTargetFilter::RelativeTeam);
  config->chainAbilityConfig = Config("echo", AbilityType::Direct, {DamageEffect(10.0f)});
  auto ability = AbilityFactory::Build(*config, nullptr);
  int chains = 0;
  ability->OnCastChainAbility().Add([&] { ++chains; });
  ability->Cast(w.caster, w.target);
  w.Step(10);
  // The chain starts once for each unit hit, not once for the cast.
  EXPECT_EQ(chains, 3);
  // 100 - 1 from the burst - 10 from the echo = 89. If every chain went to the original target,
  // that one would be at 69 and the others at 99.
  for (BoardUnit* hit : {w.target, second, third}) EXPECT_HEALTH(w.Health(*hit), 89.0f);
  EXPECT_HEALTH(w.Health(*w.caster), 100.0f) << "the other team only";
}

TEST(AbilityEntity, AnAreaThatHitsEverythingSparesItsCasterButNotItsAllies) {
  AbilityWorld w;
  BoardUnit* ally = w.Spawn(Team::Player, {0, 1});
  // The radius is 0.75 and the target's centre is 1 unit away, so the area reaches it through the
  // target's own collider. The caster stands in the middle and is left out although the filter
  // takes everything.
  auto ability = SpawnAbility(Area(EntitySpawnType::Caster, 1.5f, AbilityTargetFilter::Everything), {DamageEffect(7.0f)});
  ability->Cast(w.caster, w.target);
  w.Step(10);
  EXPECT_HEALTH(w.Health(*w.caster), 100.0f);
  EXPECT_HEALTH(w.Health(*ally), 93.0f);
  EXPECT_HEALTH(w.Health(*w.target), 93.0f);
}

TEST(AbilityEntity, ADurationEntityOfTwoSecondsAtTwoTicksTestsFiveTimesAndEndsInTheFirstStepAfter) {
  AbilityWorld w;
  AbilityEntityArgs args = Area(EntitySpawnType::Target, 1.0f, AbilityTargetFilter::RelativeTeam);
  args.lifetime = AbilityLifetimeType::Duration;
  // 2 s at 2 ticks a second is a test every 0.5 s. Both ends count, at 0 and at 2.0, which makes 2
  // × 2 + 1 = 5 tests.
  args.duration = 2.0f;
  args.ticksPerSecond = 2.0f;
  auto ability = SpawnAbility(args, {DamageEffect(1.0f)});
  ability->Cast(w.caster, w.target);
  AbilityEntity* area = w.Entity(0);
  ASSERT_NE(area, nullptr);
  auto* lifetime = dynamic_cast<DurationAbilityEntityLifetimeStrategy*>(area->LifetimeStrategy());
  ASSERT_NE(lifetime, nullptr);
  EXPECT_FLOAT_EQ(lifetime->tickDuration(), 0.5f);
  std::vector<float> checks;
  float finishedAt = -1.0f;
  // Subscribed after the cast and still in time for the test at 0, so the first test runs in a
  // later step and not inside Cast.
  area->OnHitCheck.Add([&](int) { checks.push_back(lifetime->elapsedTime()); });
  area->OnFinish.Add([&] { finishedAt = lifetime->elapsedTime(); });

  w.Step(240);
  const float step = Engine::Time::fixedDeltaTime();
  ASSERT_EQ(checks.size(), 5u);
  const float expected[] = {0.0f, 0.5f, 1.0f, 1.5f, 2.0f};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_GE(checks[i], expected[i] - 1e-4f) << i;
    // Time moves in fixed steps, so a tick may come up to one step late but not early; the small
    // tolerance is for float rounding.
    EXPECT_LT(checks[i], expected[i] + step) << i;
  }
  // Strictly after 2.0: the last test still has to run before the entity ends.
  EXPECT_GT(finishedAt, 2.0f);
  EXPECT_LT(finishedAt, 2.0f + step + 1e-4f);
  EXPECT_HEALTH(w.Health(*w.target), 95.0f);
}

TEST(AbilityEntity, ADurationEntityWithNoTickRateTestsOnceAndStillEnds) {
  AbilityWorld w;
  AbilityEntityArgs args = Area(EntitySpawnType::Target, 1.0f, AbilityTargetFilter::RelativeTeam);
  args.lifetime = AbilityLifetimeType::Duration;
  args.duration = 1.0f;
  // A rate of 0 gives no tick length, as 1 / 0 has no usable value. The entity then tests once,
  // 100 - 1 = 99, and the duration alone ends it.
  args.ticksPerSecond = 0.0f;
  auto ability = SpawnAbility(args, {DamageEffect(1.0f)});
  ability->Cast(w.caster, w.target);
  w.Step(120);
  EXPECT_HEALTH(w.Health(*w.target), 99.0f);
  EXPECT_FALSE(w.Entity(0));
}

TEST(AbilityEntity, AProjectileWhoseTargetIsGoneNeverHitsAndEndsWithTheRoom) {
  AbilityWorld w;
  BoardUnit* far = w.Spawn(Team::Enemies, {4, 0});
  auto ability = SpawnAbility(Projectile(), {DamageEffect(5.0f)});
  w.effects.Fight();
  ability->Cast(w.caster, far);
  int finishes = 0;
  w.Entity(0)->OnFinish.Add([&] { ++finishes; });
  // Once its target is no longer valid, the projectile neither hits nor finishes by itself within
  // these 60 steps.
  far->SetIsValidTarget(false);
  w.Step(60);
  EXPECT_EQ(finishes, 0);
  w.Units().SetState(GameStateNames::RoomVictory);
  // The finish comes within the state change, before another step is run. The object itself is
  // looked for only after one more step.
  EXPECT_EQ(finishes, 1);
  w.Step(1);
  EXPECT_FALSE(w.Entity(0));
  EXPECT_HEALTH(w.Health(*far), 100.0f);
}

TEST(AbilityEntity, TheDistanceGuardEndsAnEntityThatStrayedTwentyUnits) {
  AbilityWorld w;
  AbilityEntityArgs args = Projectile();
  args.movement = EntityMovementType::Directional;
  args.speed = 10.0f;
  auto ability = SpawnAbility(args, {DamageEffect(5.0f)});
  ability->Cast(w.caster, w.target);
  // The target stands in the line of flight, so it is made invalid; otherwise a hit would end the
  // projectile long before the guard does.
  w.target->SetIsValidTarget(false);
  AbilityEntity* projectile = w.Entity(0);
  float travelled = -1.0f;
  // Measured inside the handler, because the entity is gone by the time the steps are over.
  projectile->OnFinish.Add([&] { travelled = (projectile->GetLogicPosition() - w.caster->GetLogicPosition()).magnitude(); });
  w.Step(200);  // 20 units are passed after about 2 s, and the guard looks once a second
  EXPECT_GE(travelled, 20.0f);
  // At 10 units a second, a projectile that passes 20 just after a look flies up to 10 more before
  // the next one: 30, plus a margin of 1.
  EXPECT_LT(travelled, 31.0f);
  EXPECT_FALSE(w.Entity(0));
}

TEST(AbilityEntity, IsFinishedOnceHoweverManyThingsEndIt) {
  AbilityWorld w;
  auto ability = SpawnAbility(Projectile(), {});
  w.effects.Fight();
  ability->Cast(w.caster, w.target);
  AbilityEntity* projectile = w.Entity(0);
  int finishes = 0;
  projectile->OnFinish.Add([&] { ++finishes; });
  // Three endings in a row, two direct and one from the room's state, must raise OnFinish once.
  projectile->DestroyEntity();
  projectile->DestroyEntity();
  w.Units().SetState(GameStateNames::RoomDefeat);
  EXPECT_EQ(finishes, 1);
}

TEST(AbilityEntity, WaitsOutItsWarmupBeforeItMovesOrHits) {
  AbilityWorld w;
  AbilityEntityArgs args = Area(EntitySpawnType::Target, 1.0f, AbilityTargetFilter::RelativeTeam);
  args.warmupDurationInSeconds = 0.5f;
  auto ability = SpawnAbility(args, {DamageEffect(1.0f)});
  ability->Cast(w.caster, w.target);
  int warmups = 0;
  w.Entity(0)->OnWarmupEnded.Add([&] { ++warmups; });
  // 29 steps stop just short of the 0.5 s warmup, and the 5 after them pass it. The entity already
  // overlaps its target, so only the warmup holds the hit back.
  w.Step(29);
  EXPECT_HEALTH(w.Health(*w.target), 100.0f);
  EXPECT_EQ(warmups, 0);
  w.Step(5);
  EXPECT_EQ(warmups, 1);
  EXPECT_HEALTH(w.Health(*w.target), 99.0f);
}

TEST(AbilityEntity, SpawnsAtTheTargetOrTheCasterAndFallsBackToTheCaster) {
  struct Case {
    EntitySpawnType spawn;
    bool atTarget;
    bool error;
  };
  // The third case casts a number that is not a known spawn type: the entity still appears, at the
  // caster, and one error names the value.
  for (Case c : {Case{EntitySpawnType::Target, true, false}, Case{EntitySpawnType::Caster, false, false},
                 Case{static_cast<EntitySpawnType>(5), false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.spawn));
    AbilityWorld w;
    auto ability = SpawnAbility(Area(c.spawn, 0.1f, AbilityTargetFilter::RelativeTeam), {});
    ability->Cast(w.caster, w.target);
    ASSERT_NE(w.Entity(0), nullptr);
    EXPECT_EQ(w.Entity(0)->GetLogicPosition(), (c.atTarget ? w.target : w.caster)->GetLogicPosition());
    EXPECT_EQ(w.Units().logger->Lines(RecordingLogger::Level::Error),
              c.error ? std::vector<std::string>{"[Entity]5 is not yet implemented! Using default: Caster"}
                      : std::vector<std::string>{});
  }
}

TEST(AbilityEntity, UnknownStrategiesAreLoggedAndDefaulted) {
  AbilityWorld w;
  AbilityEntityArgs args;  // every kind left unset
  args.hitCheckDiameter = 4.0f;
  auto ability = SpawnAbility(args, {DamageEffect(1.0f)});
  ability->Cast(w.caster, w.target);
  const auto errors = w.Units().logger->Lines(RecordingLogger::Level::Error);
  // The whole list is compared, so the order counts too: spawn point, lifetime, movement, then hit
  // check. Each unset kind reads as 0 and gets its own default.
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "[Entity]0 is not yet implemented! Using default: Caster",
                        "[Entity]0 is not yet implemented! Using default: UntilHitAbilityEntityLifetimeStrategy",
                        "[Entity]0 is not yet implemented! Using default: StaticEntityMovementStrategy",
                        "[Entity]0 is not yet implemented! Using default: DistanceEntityHitCheckStrategy"}));
  // The diameter of 4 set above does not set this radius: half of it would be 2, but 0.5 is used.
  EXPECT_FLOAT_EQ(w.Entity(0)->GetHitColliderRadius(), 0.5f);
  w.Step(5);
  // Distance to the original target, 1 unit away, with 0.5 + 0.5: a hit, under the default filter.
  EXPECT_HEALTH(w.Health(*w.target), 99.0f);
  // The missing filter is reported at the Log level, so it is not among the four errors. Other
  // lines may stand beside it, which is why it is searched for.
  const auto lines = w.Units().logger->Lines(RecordingLogger::Level::Log);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[Entity]Ability Target Filter not selected! Returning default: RelativeTeam->Other"),
            lines.end());
}

}  // namespace
}  // namespace Vantorel::Testing::Abilities
