/*
 * Changes the health of the units on the board and shows or hides their debug parts. Both health
 * buttons go through ChangeCurrentHealth, which asks the board units service for each team and
 * adds a signed change to the current health attribute. The debug switch does not use that
 * service; it searches the loaded scenes for view elements instead.
 */
#include "qa_tools/cheats/BoardUnitQATools.hpp"

#include "battle/attributes/AttributeType.hpp"
#include "battle/teams/Teams.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "battle_view/overhead/BoardUnitViewElement.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "qa_tools/cheats/CheatSupport.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"

namespace QATools {
namespace {

using Vantorel::Core::Units::Teams::Teams;

// Every valid unit of the player's team, then of the enemies', gets the change of its current
// health; the attributes keep it within 0 and the maximum.
void ChangeCurrentHealth(float change) {
  auto units = RequireService<Vantorel::Core::Units::IBoardUnitsService>("The board unit tools need the board units");
  for (Teams team : {Teams::Player, Teams::Enemies})
    for (auto* unit : units->GetTeamUnits(team, nullptr, true))
      if (unit && unit->AttributesController())
        unit->AttributesController()->ModifyAttribute(Vantorel::Core::Attributes::AttributeType::HealthCurrent, change);
}

}  // namespace

// The change is negative because ModifyAttribute is given a difference, not a new value: 250
// becomes 150, while 60 stops at 0.
void BoardUnitQATools::Cause100DamageBoardUnit() { ChangeCurrentHealth(-100); }
// Healing relies on the attribute's upper limit instead of reading each unit's maximum: a unit at
// 40 of 250 gets the huge change and stops at 250.
void BoardUnitQATools::ResetBoardUnitCurrentHealth() { ChangeCurrentHealth(10000000); }

void BoardUnitQATools::SetUnitBoardUnitDebugView(bool isActive) {
  auto* scenes = Engine::SceneManager::Current();
  if (!scenes) return;
  // Inactive ones too: the debug parts start hidden, and "On" must reach them.
  for (auto* element : scenes->FindObjectsOfType<Vantorel::BoardUnitViewElement>(true))
    if (element->IsDebug()) element->gameObject().SetActive(isActive);
}

void BoardUnitQATools::RegisterTesterActions() {
  // Both debug buttons share one action name and one function; only the label and the bound
  // argument tell them apart.
  QAToolsRegistry::RegisterButton(Category, "Debug View Elements - Off", "BoardUnitQATools.SetUnitBoardUnitDebugView",
                                  &SetUnitBoardUnitDebugView, {false});
  QAToolsRegistry::RegisterButton(Category, "Debug View Elements - On", "BoardUnitQATools.SetUnitBoardUnitDebugView",
                                  &SetUnitBoardUnitDebugView, {true});
  QAToolsRegistry::RegisterButton(Category, "ALL - cause 100 damage", "BoardUnitQATools.Cause100DamageBoardUnit",
                                  &Cause100DamageBoardUnit);
  QAToolsRegistry::RegisterButton(Category, "ALL - Reset Current Health", "BoardUnitQATools.ResetBoardUnitCurrentHealth",
                                  &ResetBoardUnitCurrentHealth);
}

}  // namespace QATools
