/*
 * Checks rotations and transforms against values worked out by hand. The expected numbers fix the
 * conventions: 90 degrees about z turns right into up, and 90 degrees about y turns forward into
 * right. Vectors are compared by distance, so small rounding errors do not matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/core/Quaternion.hpp"
#include "platform/core/Transform.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;
using Vantorel::Testing::EngineHost;

namespace {
::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected) {
  // A NaN in the actual vector makes the distance NaN, the comparison false and the check fail.
  if (Vector3::Distance(actual, expected) < 1e-4f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}
}  // namespace

TEST(Quaternion, LookRotationPointsForwardAlongTheDirection) {
  struct Case {
    Vector3 forward;
    Vector3 expectedForward;
    Vector3 expectedUp;
  };
  // The direction need not have length one: {3, 0, 4} has length 5 and gives {0.6, 0, 0.8}.
  const Case cases[] = {
      {{0, 0, 1}, {0, 0, 1}, {0, 1, 0}},
      {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, -5}, {0, 0, -1}, {0, 1, 0}},
      {{3, 0, 4}, {0.6f, 0, 0.8f}, {0, 1, 0}},
      {{0, 1, 0}, {0, 1, 0}, {0, 0, -1}},  // along the up axis: any perpendicular up will do
      {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},   // no direction: identity
  };
  for (const auto& c : cases) {
    Quaternion q = Quaternion::LookRotation(c.forward);
    EXPECT_TRUE(Near(q * Vector3::forward(), c.expectedForward));
    Vector3 up = q * Vector3::up();
    EXPECT_NEAR(Vector3::Dot(up, q * Vector3::forward()), 0.0f, 1e-5f);
    // Skips the one case that looks straight up, where only the right angle between up and forward
    // is defined.
    if (c.forward.y == 0.0f) {
      EXPECT_TRUE(Near(up, c.expectedUp));
    }
    EXPECT_FALSE(std::isnan(q.w));
  }
}

TEST(Quaternion, EulerAnglesRoundTripAndApplyZThenXThenY) {
  EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up()));
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right()));
  // z first, then x: x then turns the rotated vector.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 90) * Vector3::right(), Vector3::forward()));
  for (Vector3 angles : {Vector3{0, 0, 90}, Vector3{30, 45, 60}, Vector3{10, 200, 350}, Vector3{80, 10, 20}}) {
    Quaternion q = Quaternion::Euler(angles);
    Vector3 back = q.eulerAngles();
    // Compares the rotations and not the angles, because different angles can describe the same
    // rotation.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), q), 0.01f);
    for (float part : {back.x, back.y, back.z}) {
      EXPECT_GE(part, 0.0f);
      EXPECT_LT(part, 360.0f);
    }
  }
}

TEST(Transform, PointsGoThroughTheParentChainBothWays) {
  EngineHost host;
  GameObject* board = GameObject::Create("Board");
  board->transform().SetPosition({5, 5, 0});
  board->transform().SetRotation(Quaternion::Euler(0, 0, 90));
  GameObject* cell = GameObject::Create("Cell", board);
  cell->transform().SetLocalPosition({1, 0, 0});
  cell->transform().SetLocalScale({2, 2, 1});

  // The local {1, 0, 0} turned by 90 degrees is {0, 1, 0}, and adding the board's {5, 5, 0} gives
  // {5, 6, 0}.
  EXPECT_TRUE(Near(cell->transform().position(), {5, 6, 0}));
  // Scale comes first: {1, 0, 0} becomes {2, 0, 0}, the cell's offset makes it {3, 0, 0}, the
  // board turns it to {0, 3, 0} and moves it to {5, 8, 0}.
  EXPECT_TRUE(Near(cell->transform().TransformPoint({1, 0, 0}), {5, 8, 0}));
  Vector3 world{-3, 2, 7};
  EXPECT_TRUE(Near(cell->transform().TransformPoint(cell->transform().InverseTransformPoint(world)), world));

  // SetPosition takes a world position, so the local one must be worked out through the turned and
  // moved board.
  cell->transform().SetPosition({0, 0, 0});
  EXPECT_TRUE(Near(cell->transform().position(), {0, 0, 0}));

  GameObject* archer = GameObject::Create("Archer");
  archer->transform().SetPosition({1, 1, 0});
  archer->transform().LookAt(Vector3{4, 5, 0});
  // From {1, 1, 0} to {4, 5, 0} is {3, 4, 0}, of length 5.
  EXPECT_TRUE(Near(archer->transform().forward(), {0.6f, 0.8f, 0}));
}
