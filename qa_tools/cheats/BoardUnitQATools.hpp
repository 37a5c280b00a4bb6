#pragma once

namespace QATools {

// Tester buttons over the units on the board: hurt every unit by 100, or heal every unit back
// to its maximum health, the player's team first; and show or hide the units' debug parts.
class BoardUnitQATools {
 public:
  static constexpr const char* Category = "Board Unit";
  static void RegisterTesterActions();
  static void Cause100DamageBoardUnit();
  static void ResetBoardUnitCurrentHealth();
  // Every board-unit view element marked as debug, inactive ones included, is switched on or off.
  static void SetUnitBoardUnitDebugView(bool isActive);
};

}  // namespace QATools
