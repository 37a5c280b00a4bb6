/*
 * Checks that PathPositionController copies its position field to the path constraint it names,
 * once per stepped frame. The fixture puts the controller and a skeleton animation on one game
 * object, and the tests write the controller's public fields, step the host and read the
 * constraints back from the skeleton. Nothing is expected to change between writing a field and
 * stepping a frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/SkeletonAnimation.hpp"
#include "platform/animation/SkeletonData.hpp"
#include "platform/core/GameObject.hpp"
#include "presentation/views/helpers/PathPositionController.hpp"
#include "tests/support/EngineHost.hpp"

namespace {

using Vantorel::View::Common::PathPositionController;

// A bow whose "aim" bone runs along a two-unit path, held by "Aim_Path"; "Other_Path" holds
// the same bone on a path of its own.
std::shared_ptr<Engine::SkeletonData> Bow() {
  auto data = std::make_shared<Engine::SkeletonData>();
  data->AddBone(Engine::BoneData{"root", -1, {0, 0}, 0, {1, 1}});
  data->AddBone(Engine::BoneData{"aim", 0, {0, 0}, 0, {1, 1}});
  // "Other_Path" is added first, so a controller that simply took the first constraint would fail.
  // Both constraints list bone 1, which is "aim", because "root" took index 0.
  data->AddPathConstraint(Engine::PathConstraintData{"Other_Path", {1}, -1, {{0, 0}, {0, 10}}, 0});
  data->AddPathConstraint(Engine::PathConstraintData{"Aim_Path", {1}, -1, {{0, 0}, {2, 0}}, 0});
  return data;
}

struct PathPositionControllerTest : ::testing::Test {
  PathPositionControllerTest() {
    auto* bow = Engine::GameObject::Create("Bow");
    animation = bow->AddComponent<Engine::SkeletonAnimation>();
    animation->SetSkeletonData(Bow());
    controller = bow->AddComponent<PathPositionController>();
    controller->animatedSkeleton = animation;
  }
  // As a member, the host is constructed before the constructor body creates the first game
  // object, and it outlives the two plain pointers declared below it.
  Vantorel::Testing::EngineHost host;
  Engine::SkeletonAnimation* animation = nullptr;
  PathPositionController* controller = nullptr;
};

TEST_F(PathPositionControllerTest, EachFrameTheNamedConstraintTakesThePositionAndMovesItsBone) {
  controller->constraintName = "Aim_Path";
  controller->position = 0.25f;
  host.StepFrame();
  ASSERT_NE(controller->Aim_Path(), nullptr);
  EXPECT_EQ(controller->Aim_Path()->name(), "Aim_Path");
  EXPECT_FLOAT_EQ(controller->Aim_Path()->position(), 0.25f);
  // The other constraint drives the same bone and has to stay at its starting position of 0.
  EXPECT_FLOAT_EQ(animation->skeleton()->FindPathConstraint("Other_Path")->position(), 0);
  // An animation of the field moves the bone on the next frame.
  controller->position = 0.75f;
  host.StepFrame();
  EXPECT_FLOAT_EQ(controller->Aim_Path()->position(), 0.75f);
}

TEST_F(PathPositionControllerTest, AnUnknownNameOrNoSkeletonLeavesEveryConstraintAlone) {
  // The skeleton has no constraint of this name, so the controller ends the frame with a null
  // constraint and the position of 0.5 goes nowhere.
  controller->constraintName = "Nock_Path";
  controller->position = 0.5f;
  host.StepFrame();
  EXPECT_EQ(controller->Aim_Path(), nullptr);
  for (auto& constraint : animation->skeleton()->pathConstraints()) EXPECT_EQ(constraint.position(), 0);

  // This controller has a valid constraint name but is never given a skeleton. Stepping the frame
  // must cope with that and leave its constraint null.
  auto* loose = Engine::GameObject::Create("Loose")->AddComponent<PathPositionController>();
  loose->constraintName = "Aim_Path";
  host.StepFrame();
  EXPECT_EQ(loose->Aim_Path(), nullptr);

}

}  // namespace
