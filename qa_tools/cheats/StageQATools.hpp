#pragma once

#include "battle/teams/Teams.hpp"
#include "platform/async/Task.hpp"

namespace QATools {

// Tester buttons that decide the stage run: win or lose the room being played, or win every room
// left of the stage. They remove units with an overwhelming hit and let the stage controller
// decide the room as it does in a real fight.
class StageQATools {
 public:
  static constexpr const char* Category = "Stage";
  // The card a defeat summons when the player has no unit to lose.
  static constexpr const char* TestUnitCardAddress = "cards/001";
  static void RegisterTesterActions();

  static void WinRoom();
  static void LoseRoom();
  static void WinStage();

  // In a preparation state the fight is started first (not awaited); in Combat it goes on; in
  // any other state nothing happens. Then every unit of the team is removed.
  static void FinishRoomForTeam(Vantorel::Core::Units::Teams::Teams team);
  // Every unit registered for the team takes the overwhelming hit, dealt by itself.
  static void RemoveAllUnits(Vantorel::Core::Units::Teams::Teams team);

 private:
  static Engine::Task<void> LoseRoomAsync();
  static Engine::Task<void> WinStageAsync();
};

}  // namespace QATools
