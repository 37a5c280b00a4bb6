/*
 * Tests the abilities that move a unit before they strike: the caster towards its target, or the
 * target away from or towards the caster. Dash and Shove build them from configs, and the tests
 * step the host until the cast completes, then compare positions, health, mana and AI pauses.
 * Dashes take frames and stop short of their goal, while teleports complete within the Cast call.
 * When the movement cannot happen, the effects are skipped and the caster's mana is refilled.
 */
#include <gtest/gtest.h>

#include "battle/abilities/CasterMovementAbility.hpp"
#include "battle/abilities/TargetMovementAbility.hpp"
#include "tests/battle/abilities/AbilityWorld.hpp"

namespace Vantorel::Testing::Abilities {
namespace {

using Core::Units::UnitStates;

// Both units' navigation radii (0.4 each) and the 0.01 between them.
constexpr float kDashStop = 0.81f;

// The final 0.0f in the arguments is the offset from the target that a teleport uses; the dash
// tests leave it at zero.
std::shared_ptr<Ability> Dash(float velocity, float damage = 5.0f) {
  auto config = Config("lunge", AbilityType::CasterMovement, {DamageEffect(damage)});
  config->abilityCasterMovementArgs = {BoardUnitMovementType::Dash, velocity, 0.0f};
  return AbilityFactory::Build(*config, nullptr);
}

// With isPush the target is moved `distance` further away from the caster; without it the target
// is pulled next to the caster, and the pull test passes 0.
std::shared_ptr<Ability> Shove(BoardUnitMovementType movement, bool isPush, float distance, float velocity = 50.0f) {
  auto config = Config("shove", AbilityType::TargetForcedMovement, {DamageEffect(2.0f)});
  config->abilityTargetMovementArgs.movement = movement;
  config->abilityTargetMovementArgs.isPush = isPush;
  config->abilityTargetMovementArgs.distanceToTravel = distance;
  config->abilityTargetMovementArgs.velocityMultiplier = velocity;
  return AbilityFactory::Build(*config, nullptr);
}

float ManaOf(const BoardUnit& unit) { return unit.ManaController()->CurrentValue(); }

TEST(CasterMovementAbility, ADashStopsShortOfTheTargetByBothRadiiAndThenStrikes) {
  // A step longer than the way left (velocity 1000: 10 units a step) lands on the stopping
  // distance instead of overshooting.
  for (float velocity : {10.0f, 1000.0f}) {
    SCOPED_TRACE(velocity);
    AbilityWorld w;
    // Straight up from (0.5, 0.5), clear of the other dummy: agents that meet push each other.
    BoardUnit* far = w.Spawn(Team::Enemies, {0, 3});
    auto& ai = Units::UnitWorld::AI(*w.caster);
    int begins = 0;
    int ends = 0;
    w.caster->OnSpecialMovementBegin.Add([&] { ++begins; });
    w.caster->OnSpecialMovementEnd.Add([&] { ++ends; });
    // The cast is still running when the next line checks the caster, which is marked as no valid
    // target from the start of the movement and becomes valid again at its end.
    auto cast = Dash(velocity)->Cast(w.caster, far);
    EXPECT_FALSE(w.caster->IsValidTarget()) << "a unit being moved is no target";
    // The limit of 600 frames makes a dash that never arrives fail the test instead of hanging it.
    ASSERT_GT(w.Units().Host().StepUntil([&] { return cast.IsCompleted(); }, 600), -1);
    EXPECT_NEAR(w.caster->GetLogicPosition().x, 0.5f, 1e-4f);
    // The target stands at y = 3.5, so the caster must end at 3.5 - 0.81 = 2.69 for both
    // velocities.
    EXPECT_NEAR(w.caster->GetLogicPosition().y, 3.5f - kDashStop, 1e-4f);
    EXPECT_HEALTH(w.Health(*far), 95.0f);
    EXPECT_TRUE(w.caster->IsValidTarget());
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    // Each pause needs its matching unpause, or the unit's AI would stay stopped after the dash.
    EXPECT_EQ(ai.Count("PauseAI"), 1);
    EXPECT_EQ(ai.Count("UnpauseAI"), 1);
    EXPECT_NE(w.caster->CurrentState(), UnitStates::Stun) << "a movement the unit makes itself is no stun";
  }
}

TEST(CasterMovementAbility, ADashThatCannotAdvanceEndsAtOnce) {
  AbilityWorld w;
  BoardUnit* far = w.Spawn(Team::Enemies, {4, 0});
  const Engine::Vector2 start = w.caster->GetLogicPosition();
  // With velocity 0 the distance never shrinks, so waiting for arrival would never end; the
  // movement has to notice the lack of progress and finish.
  auto cast = Dash(0.0f)->Cast(w.caster, far);
  w.Step(2);
  EXPECT_TRUE(cast.IsCompleted());
  EXPECT_EQ(w.caster->GetLogicPosition(), start);
}

TEST(CasterMovementAbility, ADashStopsWhenItsTargetIsNoLongerValid) {
  AbilityWorld w;
  BoardUnit* far = w.Spawn(Team::Enemies, {0, 3});
  auto cast = Dash(6.0f)->Cast(w.caster, far);
  w.Step(10);
  far->SetIsValidTarget(false);
  // Read right after the target turns invalid; the three frames that follow must not move the
  // caster any further.
  const float stoppedAt = w.caster->GetLogicPosition().y;
  w.Step(3);
  EXPECT_TRUE(cast.IsCompleted());
  EXPECT_NEAR(w.caster->GetLogicPosition().y, stoppedAt, 1e-4f);
  // Proves that the dash was cut off on its way and had not simply arrived.
  EXPECT_LT(stoppedAt, 3.5f - kDashStop);
}

TEST(CasterMovementAbility, ATeleportPlacesTheCasterBeyondTheTargetInsideTheGrid) {
  struct Case {
    float offset;
    float x;
  };
  // The target is at x = 4.5 and the offset is added along the cast direction: 0.5 gives 5.0, 3.0
  // gives 7.5 and is clamped to the last cell centre at 5.5, and -1.0 gives 3.5, in front of the
  // target.
  for (Case c : {Case{0.5f, 5.0f}, Case{3.0f, 5.5f}, Case{-1.0f, 3.5f}}) {
    SCOPED_TRACE(c.offset);
    AbilityWorld w;
    BoardUnit* far = w.Spawn(Team::Enemies, {4, 0});
    auto config = Config("blink", AbilityType::CasterMovement, {DamageEffect(1.0f)});
    config->abilityCasterMovementArgs = {BoardUnitMovementType::Teleport, 0.0f, c.offset};
    auto cast = AbilityFactory::Build(*config, nullptr)->Cast(w.caster, far);
    EXPECT_TRUE(cast.IsCompleted());
    EXPECT_NEAR(w.caster->GetLogicPosition().x, c.x, 1e-4f);
    EXPECT_HEALTH(w.Health(*far), 99.0f);
  }
}

TEST(CasterMovementAbility, AMovementThatCannotHappenRefillsTheCastersManaInsteadOfStriking) {
  AbilityWorld w;
  // Here the caster itself is not valid, which is enough to refuse the movement although the
  // target is fine.
  w.caster->SetIsValidTarget(false);
  const float before = ManaOf(*w.caster);
  Dash(10.0f)->Cast(w.caster, w.target);
  w.Step(5);
  // Without this the refill check would mean nothing, as a full caster would pass it too.
  EXPECT_LT(before, 100.0f);
  EXPECT_FLOAT_EQ(ManaOf(*w.caster), w.caster->ManaController()->MaxValue());
  EXPECT_HEALTH(w.Health(*w.target), 100.0f);
}

TEST(TargetMovementAbility, APushIsKeptInsideTheGridAndStunsTheTargetWhileItMoves) {
  AbilityWorld w;
  auto& ai = Units::UnitWorld::AI(*w.target);
  std::vector<UnitStates> states;
  w.target->OnStateChange.Add([&](UnitStates state) { states.push_back(state); });
  auto cast = Shove(BoardUnitMovementType::Teleport, true, 10.0f)->Cast(w.caster, w.target);
  EXPECT_TRUE(cast.IsCompleted());
  EXPECT_NEAR(w.target->GetLogicPosition().x, 5.5f, 1e-4f) << "1.5 + 10 is clamped onto the grid's edge";
  EXPECT_NEAR(w.target->GetLogicPosition().y, 0.5f, 1e-4f);
  EXPECT_HEALTH(w.Health(*w.target), 98.0f);
  // Even a teleport, which is over within the call, goes through Stun and back to Idle, so
  // listeners see both changes.
  EXPECT_EQ(states, (std::vector<UnitStates>{UnitStates::Stun, UnitStates::Idle}));
  EXPECT_EQ(ai.Count("PauseAI"), 1);
  EXPECT_EQ(ai.Count("UnpauseAI"), 1);
}

TEST(TargetMovementAbility, ADashingPushStopsShortOfItsPointAndAPullEndsNextToTheCaster) {
  AbilityWorld w;
  auto push = Shove(BoardUnitMovementType::Dash, true, 2.0f)->Cast(w.caster, w.target);
  ASSERT_GT(w.Units().Host().StepUntil([&] { return push.IsCompleted(); }, 600), -1);
  // A push heads for a point, which has no radius, so only the target's own 0.4 and the 0.01 gap
  // are taken off: 3.5 - 0.41 = 3.09.
  EXPECT_NEAR(w.target->GetLogicPosition().x, 3.5f - 0.41f, 1e-4f) << "its own radius and 0.01 short of 1.5 + 2";

  BoardUnit* far = w.Spawn(Team::Enemies, {4, 1});
  auto pull = Shove(BoardUnitMovementType::Teleport, false, 0.0f)->Cast(w.caster, far);
  EXPECT_TRUE(pull.IsCompleted());
  const Engine::Vector2 from = w.caster->GetLogicPosition();
  const Engine::Vector2 toFar = Engine::Vector2{4.5f, 1.5f} - from;
  // A pull ends 1.1 from the caster on the line towards where the target stood. From (0.5, 0.5) to
  // (4.5, 1.5) the direction is about (0.970, 0.243), so the target lands near (1.567, 0.767).
  const Engine::Vector2 expected = from + toFar.normalized() * 1.1f;
  EXPECT_NEAR(far->GetLogicPosition().x, expected.x, 1e-4f);
  EXPECT_NEAR(far->GetLogicPosition().y, expected.y, 1e-4f);
}

TEST(TargetMovementAbility, ATargetThatCannotBeMovedRefillsTheCastersMana) {
  AbilityWorld w;
  w.target->SetIsValidTarget(false);
  Shove(BoardUnitMovementType::Teleport, true, 2.0f)->Cast(w.caster, w.target);
  EXPECT_FLOAT_EQ(ManaOf(*w.caster), w.caster->ManaController()->MaxValue());
  EXPECT_HEALTH(w.Health(*w.target), 100.0f);
}

TEST(EntityMovementAbility, AnUnknownMovementTypeIsLoggedAndRefused) {
  AbilityWorld w;
  // The value 1 has no movement strategy. The lookup both logs the error and throws, so a caller
  // cannot carry on with a null strategy.
  EXPECT_THROW(EntityMovementAbility::GetMovementStrategy(static_cast<BoardUnitMovementType>(1), w.caster,
                                                          MovementTarget::OfEntity(w.target), 0.0f, 1.0f),
               std::out_of_range);
  EXPECT_EQ(w.Units().logger->Lines(RecordingLogger::Level::Error),
            std::vector<std::string>{"[Entity]1 is not yet implemented!"});
}

}  // namespace
}  // namespace Vantorel::Testing::Abilities
