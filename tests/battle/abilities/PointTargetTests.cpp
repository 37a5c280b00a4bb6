/*
 * Checks the fixed points that movements can aim at. A PointTarget works out its position when it
 * is constructed, from a plain point, a pull or a push, and clamps it to the grid it finds in the
 * service locator. The fixture therefore registers a grid before each test, and the last test
 * removes it to see construction fail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/abilities/ability_entities/PointTarget.hpp"
#include "tests/battle/ai/AIWorld.hpp"

namespace Vantorel::Testing::AI {
namespace {

using Core::Units::AI::PointTarget;
using ServiceLocator::GameServices;
using Vector2 = Engine::Vector2;

// The grid of the AI tests: cell centres from (0.5, 0.5) to (5.5, 3.5).
class PointTargets : public ::testing::Test {
 protected:
  PointTargets() {
    // The locator is shared by the whole process, so services left by an earlier test are dropped
    // before the grid is registered, and the destructor leaves nothing behind for the next one.
    GameServices::Clear();
    GameServices::RegisterService<IGridController>(std::make_shared<AIGrid>());
  }
  ~PointTargets() override { GameServices::Clear(); }
};

void ExpectPoint(const PointTarget& target, Vector2 expected) {
  EXPECT_NEAR(target.GetLogicPosition().x, expected.x, 1e-5f);
  EXPECT_NEAR(target.GetLogicPosition().y, expected.y, 1e-5f);
}

TEST_F(PointTargets, EveryPointIsClampedInsideTheGrid) {
  struct Case {
    const char* name;
    PointTarget target;
    Vector2 expected;
  };
  // One vector is a plain point, two are a pull and a third argument makes it a push by that
  // distance. The push from (2.5, 1.5) away from (2.5, 0.5) goes 1.5 up to y = 3.0. When both
  // vectors are equal there is no direction to normalise, so the point stays put.
  const Case cases[] = {
      {"a point inside", PointTarget(Vector2{2.0f, 3.0f}), {2.0f, 3.0f}},
      {"a point beyond two edges", PointTarget(Vector2{9.0f, -2.0f}), {5.5f, 0.5f}},
      {"a pull: 1.1 from the target towards the start", PointTarget(Vector2{2.5f, 1.5f}, Vector2{5.5f, 1.5f}),
       {3.6f, 1.5f}},
      {"a pull without a direction stays at the target", PointTarget(Vector2{2.5f, 1.5f}, Vector2{2.5f, 1.5f}),
       {2.5f, 1.5f}},
      {"a push away from the reference", PointTarget(Vector2{2.5f, 1.5f}, Vector2{2.5f, 0.5f}, 1.5f), {2.5f, 3.0f}},
      {"a push beyond the edge stops on the edge", PointTarget(Vector2{4.5f, 1.5f}, Vector2{2.5f, 1.5f}, 3.0f),
       {5.5f, 1.5f}},
      {"a push without a direction stays at the start", PointTarget(Vector2{4.5f, 1.5f}, Vector2{4.5f, 1.5f}, 3.0f),
       {4.5f, 1.5f}},
      {"another target's position", PointTarget(PointTarget(Vector2{7.0f, 2.0f})), {5.5f, 2.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectPoint(c.target, c.expected);
    EXPECT_TRUE(c.target.IsValidTarget());
    // A radius of zero means that a unit dashing to a point stops short only by its own radius and
    // the gap.
    EXPECT_EQ(c.target.GetNavigationColliderRadius(), 0.0f);
  }
}

TEST_F(PointTargets, WithoutAGridThereIsNoPoint) {
  GameServices::Clear();
  EXPECT_THAT([] { PointTarget(Vector2{1.0f, 1.0f}); },
              ::testing::ThrowsMessage<std::runtime_error>(
                  ::testing::StrEq("GridController Singleton - There is no IGridController registered!")));
}

}  // namespace
}  // namespace Vantorel::Testing::AI
