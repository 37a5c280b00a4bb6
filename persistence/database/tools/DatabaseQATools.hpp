#pragma once

#include <string>

namespace BrannicGames::Database::Tools {

// The testers' database actions (category "database"): wipe the stored data, and keep five
// snapshots of the whole persistent-data folder. Every action that changes live files closes
// the database connections first and quits afterwards; an action that fails throws and does
// not quit.
class DatabaseQATools {
 public:
  static constexpr const char* Category = "database";

  // Puts every action on the testers' panel; called once by the tool's set-up.
  static void RegisterTesterActions();

  static void ClearDbQaTool();
  static void ClearPreferencesQaTool();
  static void ClearPersistentDataQaTool();

  static std::string SnapshotLabel(int n);
  static void QaToolsLabel1();
  static void QaToolsLabel2();
  static void QaToolsLabel3();
  static void QaToolsLabel4();
  static void QaToolsLabel5();
  static void QaToolsSave1();
  static void QaToolsSave2();
  static void QaToolsSave3();
  static void QaToolsSave4();
  static void QaToolsSave5();
  static void QaToolsClear1();
  static void QaToolsClear2();
  static void QaToolsClear3();
  static void QaToolsClear4();
  static void QaToolsClear5();
  static void QaToolsLoad1();
  static void QaToolsLoad2();
  static void QaToolsLoad3();
  static void QaToolsLoad4();
  static void QaToolsLoad5();

  // Closes every database's connection, which also ends its request loop.
  static void CloseAllDbConnections();
  static void QuitApplication();

 private:
  static void Load(int n);
};

// Holds no tools of its own.
class DatabaseMenuItems {};

}  // namespace BrannicGames::Database::Tools
