/*
 * Exercises the debug shapes drawn around battle objects. The square tests use SquareWorld, where
 * a drawer on one object follows another through a PositionConstraint, and check its outline, its
 * lifetime after the target is gone and its temporary colour. The circle tests check that Setup
 * and Show leave the drawer's fields as they were, and that an ability entity instantiated from
 * JSON templates owns a circle that moves and dies with it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "battle/ability_configs/AbilityConfig.hpp"
#include "battle/abilities/EntitySpawnAbility.hpp"
#include "battle/abilities/ability_entities/AbilityEntity.hpp"
#include "battle/debug/DebugCircleDrawer.hpp"
#include "battle/debug/DebugSquareDrawer.hpp"
#include "platform/core/GameObject.hpp"
#include "tests/battle/abilities/AbilityWorld.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing::Abilities {
namespace {

using Core::VisualDebug::DebugSquareDrawer;
using Core::VisualDebug::PositionConstraint;

// A square drawer on an object of its own, following another object.
struct SquareWorld {
  // Declared first so that the engine host exists before the objects below are created and is
  // destroyed after the other members.
  EngineHost host;
  Engine::GameObject* followed = Engine::GameObject::Create("Followed");
  Engine::GameObject* drawerObject = Engine::GameObject::Create("Square");
  // Added before the drawer, which picks up the constraint found on its own object.
  PositionConstraint* constraint = drawerObject->AddComponent<PositionConstraint>();
  DebugSquareDrawer* drawer = drawerObject->AddComponent<DebugSquareDrawer>();
  // Reads as false once the drawer is destroyed, which the raw `drawer` pointer cannot show.
  Engine::Ref<DebugSquareDrawer> handle = drawer;

  // A side of 2.0 gives a half side of 1.0, and 0.5 is the time in seconds that the drawer
  // outlives its target.
  SquareWorld() { drawer->Setup(&followed->transform(), 2.0f, RgbaColor{0, 1, 0, 1}, 0.5f); }
};

TEST(DebugSquareDrawer, FollowsItsTargetAndOutlinesASquareAroundIt) {
  SquareWorld w;
  EXPECT_EQ(w.drawer->positionConstraint.Get(), w.constraint) << "the constraint on its own object is taken";
  w.followed->transform().SetPosition({3.0f, -2.0f, 0.0f});
  w.host.StepFrame();
  EXPECT_EQ(w.drawerObject->transform().position(), (Engine::Vector3{3.0f, -2.0f, 0.0f}));
  EXPECT_FLOAT_EQ(w.drawer->halfSideLength, 1.0f);
  // Around the centre (3, -2) with half side 1, point 0 is the corner (3 - 1, -2 + 1) = (2, -1)
  // and point 2 the opposite corner (4, -3). Point 4 repeats point 0 to close the line.
  const auto outline = w.drawer->Outline();
  EXPECT_EQ(outline[0], (Engine::Vector3{2.0f, -1.0f, 0.0f}));
  EXPECT_EQ(outline[2], (Engine::Vector3{4.0f, -3.0f, 0.0f}));
  EXPECT_EQ(outline[4], outline[0]);
  EXPECT_EQ(w.drawer->color, (RgbaColor{0, 1, 0, 1}));
}

TEST(DebugSquareDrawer, DrawsOnlyWhileItsTargetIsActiveAndOutlivesItByItsLingeringTime) {
  SquareWorld w;
  w.followed->SetActive(false);
  // No frame is stepped between the toggle and the check, so canDraw has to change as soon as the
  // target's active state does.
  EXPECT_FALSE(w.drawer->canDraw);
  w.followed->SetActive(true);
  EXPECT_TRUE(w.drawer->canDraw);

  Engine::Object::Destroy(w.followed);
  w.host.StepFrame();
  EXPECT_TRUE(w.handle) << "it lingers after its target has gone";
  EXPECT_FALSE(w.constraint->enabled());
  // Together with the frame above this makes 30 frames, half a second at 60 frames per second, and
  // the drawer is still there. Two more frames take it past the limit, so the test does not depend
  // on the exact frame of removal.
  w.host.StepFrames(29);
  EXPECT_TRUE(w.handle);
  w.host.StepFrames(2);
  EXPECT_FALSE(w.handle) << "half a second later it is gone";
}

TEST(DebugSquareDrawer, ShowsAColourForItsDurationThenDrawsInItsBaseColourAgain) {
  SquareWorld w;
  w.drawer->baseColor = RgbaColor{0, 0, 1, 1};
  w.drawer->Show(RgbaColor{1, 0, 0, 1}, 100);
  EXPECT_EQ(w.drawer->DrawingColor(), (RgbaColor{1, 0, 0, 1}));
  // A duration of 100 lasts six frames here. The first show would run out at frame 6, but the
  // second starts at frame 3 and runs to frame 9. Yellow at frame 8 therefore proves that the
  // first show's expiry no longer resets the colour, and frame 9 brings back the blue base colour.
  w.host.StepFrames(3);
  w.drawer->Show(RgbaColor{1, 1, 0, 1}, 100);  // a new show replaces the running one
  w.host.StepFrames(5);
  EXPECT_EQ(w.drawer->DrawingColor(), (RgbaColor{1, 1, 0, 1}));
  w.host.StepFrame();
  EXPECT_EQ(w.drawer->DrawingColor(), (RgbaColor{0, 0, 1, 1}));
}

TEST(DebugCircleDrawer, SetupAndShowLeaveItsValuesAlone) {
  EngineHost host;
  auto* object = Engine::GameObject::Create("Circle");
  auto* circle = object->AddComponent<Core::VisualDebug::DebugCircleDrawer>();
  // Read before Setup, so the check compares against the drawer's own default and not the 3.0
  // passed in.
  const float radius = circle->radius;
  circle->Setup(&object->transform(), 3.0f, RgbaColor{0, 1, 0, 1}, 1.0f, 2.0f);
  circle->Show(true, RgbaColor{1, 0, 0, 1}, 500);
  EXPECT_FLOAT_EQ(circle->radius, radius);
  EXPECT_EQ(circle->color, (RgbaColor{1, 0, 1, 1}));
  EXPECT_FALSE(circle->isSolid);
}

}  // namespace
}  // namespace Vantorel::Testing::Abilities

namespace Vantorel::Testing::Abilities {
namespace {

TEST(DebugCircleDrawer, AnAbilityEntityMadeFromItsTemplateCarriesACircleThatFollowsIt) {
  TempFolder folder;
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // on disk before the host is given the folder. The entity template refers to the circle template
  // by its address.
  std::ofstream(folder.Path() / "Circle.json") << R"({"$type": "ObjectTemplate", "address": "templates/DebugCircle",
    "root": {"name": "DebugCircle", "components": [{"$type": "DebugCircleDrawer"}]}})";
  std::ofstream(folder.Path() / "Entity.json") << R"({"$type": "ObjectTemplate", "address": "templates/AbilityEntity",
    "root": {"name": "AbilityEntity", "components": [{"$type": "AbilityEntity",
             "debugCircleTemplate": {"$ref": "templates/DebugCircle"}}]}})";
  EngineHost host(folder.Path());
  auto load = host.Content().LoadAssetAsync<Engine::ObjectTemplate>("templates/AbilityEntity");
  // The load needs a frame to finish before GetResult is used.
  host.StepFrame();
  Engine::GameObject* object = load.GetResult()->Instantiate(nullptr, Engine::Vector3{2.0f, 1.0f, 0.0f});
  auto* entity = object->GetComponent<AbilityEntity>();
  ASSERT_NE(entity, nullptr);

  auto config = Config("area", AbilityType::EntitySpawn);
  // The static cast is valid because Build picks the class from the config's type, here
  // EntitySpawn.
  auto ability = std::static_pointer_cast<EntitySpawnAbility>(AbilityFactory::Build(*config, nullptr));
  AbilityEntityArgs args;
  args.lifetime = AbilityLifetimeType::Duration;
  args.duration = 5.0f;
  args.hitCheck = EntityHitCheckType::Distance;
  args.movement = EntityMovementType::Static;
  entity->Setup(ability, args, nullptr);

  Core::VisualDebug::DebugCircleDrawer* circle = entity->DebugCircle();
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->transform().position(), (Engine::Vector3{2.0f, 1.0f, 0.0f}));
  // The circle is expected at the new position with no frame stepped in between, whereas the
  // square's test steps a frame before it checks.
  object->transform().SetPosition({-1.0f, 3.0f, 0.0f});
  EXPECT_EQ(circle->transform().position(), (Engine::Vector3{-1.0f, 3.0f, 0.0f}));
  // Taken while the circle is still alive, because the raw pointer must not be used after
  // DestroyEntity.
  Engine::Ref<Core::VisualDebug::DebugCircleDrawer> handle = circle;
  entity->DestroyEntity();
  host.StepFrame();
  EXPECT_FALSE(handle) << "it goes with the entity";
}

}  // namespace
}  // namespace Vantorel::Testing::Abilities
