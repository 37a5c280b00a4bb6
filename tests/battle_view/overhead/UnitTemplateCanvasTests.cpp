#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Text.hpp"
#include "tests/battle/units/UnitWorld.hpp"

namespace Vantorel::Testing::Overhead {
namespace {

using Units::UnitWorld;
using Team = UnitWorld::Team;
using BoardUnit = UnitWorld::BoardUnit;

// Units spawned from the game's board-unit template, seen by a main camera on a portrait screen.
class UnitTemplateCanvasTest : public ::testing::Test {
 protected:
  UnitTemplateCanvasTest() {
    Engine::Screen::SetResolution(1080, 1920);
    camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(9.6f);
    camera->transform().SetPosition({0, 0, -10});
  }
  ~UnitTemplateCanvasTest() override { Engine::Screen::Reset(); }

  // The screen rectangle of what the named object of the unit's template draws this frame.
  std::optional<Engine::Rect> Drawn(const BoardUnit* unit, const std::string& objectName) {
    for (const auto& command : Engine::RenderWorld::Current().BuildFrame().Commands()) {
      const auto* component = dynamic_cast<const Engine::Component*>(command.source);
      if (!component || component->gameObject().name() != objectName) continue;
      if (component->gameObject().GetComponentInParent<BoardUnit>(true) != unit) continue;
      if (command.kind == Engine::DrawKind::Text) return command.rect;
      const auto& c = command.corners;
      return Engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    return std::nullopt;
  }
  Engine::Vector3 ScreenPointOf(const BoardUnit* unit) const {
    return camera->WorldToScreenPoint(unit->transform().position());
  }

  UnitWorld world;
  Engine::Camera* camera = nullptr;
};

TEST_F(UnitTemplateCanvasTest, ASpawnedUnitShowsItsBarsAboveItAndTheyFollowIt) {
  BoardUnit* duelist = world.Spawn("T02", Team::Player, {0, 0});
  BoardUnit* dummy = world.Spawn("T01", Team::Enemies, {2, 3});
  world.Host().StepFrame();

  // Spawning: tier and name, no bars yet.
  EXPECT_FALSE(Drawn(duelist, "Health Bar"));
  ASSERT_TRUE(Drawn(duelist, "Name"));
  EXPECT_TRUE(Drawn(duelist, "Tier"));
  world.Host().StepFrames(130);

  for (BoardUnit* unit : {duelist, dummy}) {
    SCOPED_TRACE(unit->gameObject().name());
    auto health = Drawn(unit, "Health Bar");
    ASSERT_TRUE(health);
    Engine::Vector3 feet = ScreenPointOf(unit);
    EXPECT_GT(health->yMin(), feet.y);
    EXPECT_LT(health->xMin(), feet.x);
    EXPECT_GT(health->xMax(), feet.x);
    // Full health fills the whole bar.
    auto fill = Drawn(unit, "Health Bar Fill");
    ASSERT_TRUE(fill);
    EXPECT_NEAR(fill->width, health->width, 0.01);
  }
  // Only the duelist has a mana action; it starts at half its mana.
  auto mana = Drawn(duelist, "Mana Bar");
  ASSERT_TRUE(mana);
  EXPECT_NEAR(Drawn(duelist, "Mana Bar Fill")->width, mana->width * 0.5f, 0.5);
  EXPECT_FALSE(Drawn(dummy, "Mana Bar"));

  // The bars move with their unit.
  Engine::Rect before = *Drawn(duelist, "Health Bar");
  Engine::Vector3 start = ScreenPointOf(duelist);
  duelist->transform().SetPosition(duelist->transform().position() + Engine::Vector3{1.5f, -2, 0});
  Engine::Vector3 moved = ScreenPointOf(duelist);
  Engine::Rect after = *Drawn(duelist, "Health Bar");
  EXPECT_NEAR(after.x - before.x, moved.x - start.x, 0.01);
  EXPECT_NEAR(after.y - before.y, moved.y - start.y, 0.01);
  EXPECT_NEAR(moved.x - start.x, 150, 0.01);  // 100 pixels a world unit
}

}  // namespace
}  // namespace Vantorel::Testing::Overhead
