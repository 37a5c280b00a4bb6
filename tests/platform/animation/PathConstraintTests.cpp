// Path constraints of the skeleton model: loaded from a skeleton's JSON, checked, and keeping
// their bones on the path at their position.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/animation/Skeleton.hpp"
#include "platform/animation/SkeletonData.hpp"
#include "platform/content/ContentException.hpp"
#include "platform/content/FieldReader.hpp"

namespace {

std::shared_ptr<Engine::SkeletonData> Load(const std::string& constraints) {
  const auto json = nlohmann::json::parse(R"({"bones": [{"name": "root"}, {"name": "base", "parent": "root", "position": [10, 0]},
      {"name": "aim", "parent": "root"}, {"name": "tip", "parent": "aim", "position": [0, 1]}],
      "pathConstraints": )" + constraints + "}");
  Engine::FieldReader fields(json, nullptr, "Skeletons/Archer.json");
  auto data = std::make_shared<Engine::SkeletonData>();
  data->Deserialize(fields);
  return data;
}

TEST(PathConstraint, ItsBonesStandAtTheirPositionAlongThePathByLengthAndTheirChildrenFollow) {
  // An L-shaped path in the space of "base": 3 units up, then 1 unit right (4 units long).
  auto data = Load(R"([{"name": "Aim_Path", "bones": ["aim"], "target": "base", "path": [[0, 0], [0, 3], [1, 3]], "position": 0.5}])");
  Engine::Skeleton skeleton(data);
  Engine::Skeleton::PathConstraint* aim = skeleton.FindPathConstraint("Aim_Path");
  ASSERT_NE(aim, nullptr);
  EXPECT_EQ(skeleton.FindPathConstraint("Other"), nullptr);
  struct Case {
    float position;
    float x, y;
  };
  for (const Case c : {Case{0.5f, 10, 2}, Case{0, 10, 0}, Case{0.875f, 10.5f, 3}, Case{1, 11, 3}, Case{2, 11, 3},
                       Case{-1, 10, 0}}) {
    SCOPED_TRACE(c.position);
    if (c.position != 0.5f) aim->SetPosition(c.position);
    const auto world = skeleton.WorldTransforms();
    EXPECT_NEAR(world[2].tx, c.x, 1e-4);
    EXPECT_NEAR(world[2].ty, c.y, 1e-4);
    // "tip" sits one unit above "aim", wherever the path puts it.
    EXPECT_NEAR(world[3].ty, c.y + 1, 1e-4);
  }
  // Not a number leaves it; the set-up pose brings back the authored position.
  aim->SetPosition(std::nanf(""));
  EXPECT_FLOAT_EQ(aim->position(), 0);
  skeleton.SetToSetupPose();
  EXPECT_FLOAT_EQ(aim->position(), 0.5f);
  // A mirrored skeleton mirrors the path too (no target: the skeleton's own space).
  auto own = Load(R"([{"name": "Aim_Path", "bones": ["aim"], "path": [[0, 0], [4, 0]], "position": 0.25}])");
  Engine::Skeleton mirrored(own);
  mirrored.scaleX = -1;
  EXPECT_NEAR(mirrored.WorldTransforms()[2].tx, -1, 1e-4);
}

TEST(PathConstraint, AConstraintThatCannotHoldItsBonesFailsToLoadWithTheReason) {
  struct Case {
    const char* constraints;
    const char* reason;
  };
  const Case cases[] = {
      {R"([{"name": "P", "bones": ["aim"], "path": [[0, 0]]}])", "needs two points"},
      {R"([{"name": "P", "bones": [], "path": [[0, 0], [1, 1]]}])", "moves no bone"},
      {R"([{"name": "P", "bones": ["nose"], "path": [[0, 0], [1, 1]]}])", "names no bone 'nose'"},
      {R"([{"name": "P", "bones": ["base"], "target": "aim", "path": [[0, 0], [1, 1]]}])", "only bones after its target"},
      {R"([{"name": "P", "bones": ["aim"], "path": [[0, 0], [1, 1]]}, {"name": "P", "bones": ["tip"], "path": [[0, 0], [1, 1]]}])",
       "listed twice"},
      {R"([{"bones": ["aim"], "path": [[0, 0], [1, 1]]}])", "needs a name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.constraints);
    try {
      Load(c.constraints);
      ADD_FAILURE() << "loaded";
    } catch (const Engine::ContentException& error) {
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
}

}  // namespace
