#pragma once

namespace QATools {

// Tester buttons over the units on the board: hurt every unit by 100, or heal every unit back
// to its maximum health, the player's team first.
class BoardUnitQATools {
 public:
  static constexpr const char* Category = "Board Unit";
  static void RegisterTesterActions();
  static void Cause100DamageBoardUnit();
  static void ResetBoardUnitCurrentHealth();
};

}  // namespace QATools
