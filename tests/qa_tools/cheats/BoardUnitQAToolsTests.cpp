/*
 * Checks the tester cheats that act on units standing on the board. One test calls the health
 * cheats directly and compares the health of units from both teams. The other registers the cheat
 * buttons, presses them by group and label, and looks at which view elements under a unit were
 * switched. The button registry is static state shared between tests, so that test clears it
 * before registering and again at the end.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/units/BoardUnit.hpp"
#include "battle_view/overhead/BoardUnitViewElement.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "qa_tools/cheats/BoardUnitQATools.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"
#include "tests/battle/units/UnitWorld.hpp"

using Vantorel::GameStateNames;
using Vantorel::Core::Attributes::AttributeType;
using Vantorel::Core::Units::BoardUnit;
using Vantorel::Testing::Units::UnitWorld;
using Team = Vantorel::Core::Units::Teams::Teams;

namespace {

float Health(const BoardUnit& unit) { return unit.GetAttributeCurrentValue(AttributeType::HealthCurrent); }

// A part of the unit's overhead canvas, marked as debug or not.
Engine::GameObject* ViewElement(BoardUnit& unit, const char* name, bool isDebug) {
  auto* object = Engine::GameObject::Create(name, &unit.gameObject());
  auto* element = object->AddComponent<Vantorel::BoardUnitEmptyViewElement>();
  // The debug mark is set through deserialization, the way content would supply it. The object is
  // a child of the unit's own object.
  element->Deserialize(Engine::FieldReader(nlohmann::json{{"isDebug", isDebug}}, nullptr, name));
  return object;
}

}  // namespace

TEST(BoardUnitQATools, EveryUnitOfBothTeamsLosesAHundredAndIsHealedBackToItsMaximum) {
  UnitWorld world;
  BoardUnit* player = world.Spawn("T02", Team::Player, {0, 0});
  BoardUnit* enemy = world.Spawn("T01", Team::Enemies, {3, 0});
  BoardUnit* secondEnemy = world.Spawn("T02", Team::Enemies, {4, 0});
  world.SetState(GameStateNames::Combat);
  // Takes 30 off the player so that the reset has something to give back. Healing by more than the
  // missing amount must still end at 100.
  player->AttributesController()->ModifyAttribute(AttributeType::HealthCurrent, -30);
  QATools::BoardUnitQATools::ResetBoardUnitCurrentHealth();
  EXPECT_FLOAT_EQ(Health(*player), 100) << "healing stops at the maximum";
  QATools::BoardUnitQATools::Cause100DamageBoardUnit();
  // From full health, a hundred down ends every unit of both teams.
  for (BoardUnit* unit : {player, enemy, secondEnemy}) {
    // A unit must also stop being a valid target, which shows that it has really fallen and not
    // just lost its health.
    EXPECT_LT(Health(*unit), 1.0f);
    EXPECT_FALSE(unit->IsValidTarget());
  }
}

TEST(BoardUnitQATools, DebugViewButtonsSwitchOnlyTheDebugPartsInactiveOnesIncluded) {
  UnitWorld world;
  BoardUnit* unit = world.Spawn("T02", Team::Player, {0, 0});
  Engine::GameObject* shownDebug = ViewElement(*unit, "ShownDebug", true);
  Engine::GameObject* hiddenDebug = ViewElement(*unit, "HiddenDebug", true);
  Engine::GameObject* plain = ViewElement(*unit, "Plain", false);
  // The frames come before the three states are set by hand, so anything the start-up of the
  // elements does to them is overwritten and each press starts from known states.
  world.Host().StepFrames(3);
  shownDebug->SetActive(true);
  // A search that skipped inactive objects would miss this part, and the On button could then
  // never bring it back.
  hiddenDebug->SetActive(false);
  plain->SetActive(false);

  QATools::QAToolsRegistry::Clear();
  QATools::BoardUnitQATools::RegisterTesterActions();
  ASSERT_TRUE(QATools::QAToolsRegistry::PressButton("Board Unit", "Debug View Elements - On"));
  EXPECT_TRUE(shownDebug->activeSelf());
  EXPECT_TRUE(hiddenDebug->activeSelf()) << "an inactive debug part is found and shown";
  EXPECT_FALSE(plain->activeSelf()) << "parts not marked as debug are left alone";
  ASSERT_TRUE(QATools::QAToolsRegistry::PressButton("Board Unit", "Debug View Elements - Off"));
  EXPECT_FALSE(shownDebug->activeSelf());
  EXPECT_FALSE(hiddenDebug->activeSelf());
  // The plain part was inactive so far, so an Off press could not have shown any effect on it. It
  // is switched on to prove that Off leaves it alone too.
  plain->SetActive(true);
  ASSERT_TRUE(QATools::QAToolsRegistry::PressButton("Board Unit", "Debug View Elements - Off"));
  EXPECT_TRUE(plain->activeSelf());
  QATools::QAToolsRegistry::Clear();
}
