#include <gtest/gtest.h>

#include "battle/units/BoardUnit.hpp"
#include "qa_tools/cheats/BoardUnitQATools.hpp"
#include "tests/battle/units/UnitWorld.hpp"

using Vantorel::GameStateNames;
using Vantorel::Core::Attributes::AttributeType;
using Vantorel::Core::Units::BoardUnit;
using Vantorel::Testing::Units::UnitWorld;
using Team = Vantorel::Core::Units::Teams::Teams;

namespace {

float Health(const BoardUnit& unit) { return unit.GetAttributeCurrentValue(AttributeType::HealthCurrent); }

}  // namespace

TEST(BoardUnitQATools, EveryUnitOfBothTeamsLosesAHundredAndIsHealedBackToItsMaximum) {
  UnitWorld world;
  BoardUnit* player = world.Spawn("T02", Team::Player, {0, 0});
  BoardUnit* enemy = world.Spawn("T01", Team::Enemies, {3, 0});
  BoardUnit* secondEnemy = world.Spawn("T02", Team::Enemies, {4, 0});
  world.SetState(GameStateNames::Combat);
  player->AttributesController()->ModifyAttribute(AttributeType::HealthCurrent, -30);
  QATools::BoardUnitQATools::ResetBoardUnitCurrentHealth();
  EXPECT_FLOAT_EQ(Health(*player), 100) << "healing stops at the maximum";
  QATools::BoardUnitQATools::Cause100DamageBoardUnit();
  // From full health, a hundred down ends every unit of both teams.
  for (BoardUnit* unit : {player, enemy, secondEnemy}) {
    EXPECT_LT(Health(*unit), 1.0f);
    EXPECT_FALSE(unit->IsValidTarget());
  }
}
