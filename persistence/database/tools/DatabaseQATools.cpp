#include "persistence/database/tools/DatabaseQATools.hpp"

#include "app_core/reflection/TesterAction.hpp"
#include "persistence/database/SQLDatabase.hpp"
#include "persistence/database/tools/DatabaseTools.hpp"
#include "platform/loop/Application.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Preferences.hpp"

namespace BrannicGames::Database::Tools {
namespace {

constexpr Vantorel::TesterActionColour White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Vantorel::TesterActionColour ClearAllColour{1.0f, 0.46f, 0.46f, 1.0f};
constexpr Vantorel::TesterActionColour LabelColour{0.03f, 0.0f, 0.24f, 0.5f};
constexpr Vantorel::TesterActionColour SaveColour{0.88f, 1.0f, 0.76f, 1.0f};
constexpr Vantorel::TesterActionColour ClearColour{1.0f, 0.86f, 0.86f, 1.0f};

void Register(std::string label, Vantorel::TesterActionColour colour, const char* name, void (*method)()) {
  Vantorel::RegisterTesterAction(Vantorel::TesterAction(DatabaseQATools::Category, std::move(label), colour),
                                 std::string("DatabaseQATools::") + name, method);
}

void RegisterLabel(int n, const char* name, void (*method)()) {
  Vantorel::RegisterTesterAction(
      Vantorel::TesterAction(DatabaseQATools::Category, [n] { return DatabaseQATools::SnapshotLabel(n); }, LabelColour),
      std::string("DatabaseQATools::") + name, method);
}

}  // namespace

void DatabaseQATools::RegisterTesterActions() {
  Register("clear databases", White, "ClearDbQaTool", &ClearDbQaTool);
  Register("clear " + std::string(Engine::Preferences::DisplayName()), White, "ClearPreferencesQaTool",
           &ClearPreferencesQaTool);
  Register("clear All Persistent Data", ClearAllColour, "ClearPersistentDataQaTool", &ClearPersistentDataQaTool);

  void (*labels[])() = {&QaToolsLabel1, &QaToolsLabel2, &QaToolsLabel3, &QaToolsLabel4, &QaToolsLabel5};
  void (*saves[])() = {&QaToolsSave1, &QaToolsSave2, &QaToolsSave3, &QaToolsSave4, &QaToolsSave5};
  void (*clears[])() = {&QaToolsClear1, &QaToolsClear2, &QaToolsClear3, &QaToolsClear4, &QaToolsClear5};
  void (*loads[])() = {&QaToolsLoad1, &QaToolsLoad2, &QaToolsLoad3, &QaToolsLoad4, &QaToolsLoad5};
  for (int n = 1; n <= 5; ++n) {
    const std::string index = std::to_string(n);
    RegisterLabel(n, ("QaToolsLabel" + index).c_str(), labels[n - 1]);
    Register("Save " + index, SaveColour, ("QaToolsSave" + index).c_str(), saves[n - 1]);
    Register("Clear " + index, ClearColour, ("QaToolsClear" + index).c_str(), clears[n - 1]);
    Register("Load " + index + "\n(And quit)", White, ("QaToolsLoad" + index).c_str(), loads[n - 1]);
  }
}

void DatabaseQATools::ClearDbQaTool() {
  CloseAllDbConnections();
  DatabaseTools::ClearDB();
  QuitApplication();
}

void DatabaseQATools::ClearPreferencesQaTool() {
  CloseAllDbConnections();
  DatabaseTools::ClearPreferences();
  QuitApplication();
}

void DatabaseQATools::ClearPersistentDataQaTool() {
  CloseAllDbConnections();
  DatabaseTools::ClearPreferences();
  DatabaseTools::ClearPersistentFiles();
  QuitApplication();
}

std::string DatabaseQATools::SnapshotLabel(int n) {
  const bool saved = Engine::Files::DirectoryExists(DatabaseTools::GetSnapshotPath(n));
  return "snapshot " + std::to_string(n) + (saved ? "\n<color=\"green\">OK</color>" : "\n<color=\"red\">EMPTY</color>");
}

// The labels only show a slot's state; pressing one does nothing.
void DatabaseQATools::QaToolsLabel1() {}
void DatabaseQATools::QaToolsLabel2() {}
void DatabaseQATools::QaToolsLabel3() {}
void DatabaseQATools::QaToolsLabel4() {}
void DatabaseQATools::QaToolsLabel5() {}

void DatabaseQATools::QaToolsSave1() { DatabaseTools::SaveSnapshot(1); }
void DatabaseQATools::QaToolsSave2() { DatabaseTools::SaveSnapshot(2); }
void DatabaseQATools::QaToolsSave3() { DatabaseTools::SaveSnapshot(3); }
void DatabaseQATools::QaToolsSave4() { DatabaseTools::SaveSnapshot(4); }
void DatabaseQATools::QaToolsSave5() { DatabaseTools::SaveSnapshot(5); }

void DatabaseQATools::QaToolsClear1() { DatabaseTools::ClearSnapshot(1); }
void DatabaseQATools::QaToolsClear2() { DatabaseTools::ClearSnapshot(2); }
void DatabaseQATools::QaToolsClear3() { DatabaseTools::ClearSnapshot(3); }
void DatabaseQATools::QaToolsClear4() { DatabaseTools::ClearSnapshot(4); }
void DatabaseQATools::QaToolsClear5() { DatabaseTools::ClearSnapshot(5); }

void DatabaseQATools::Load(int n) {
  CloseAllDbConnections();
  DatabaseTools::LoadSnapshot(n);
  QuitApplication();
}

void DatabaseQATools::QaToolsLoad1() { Load(1); }
void DatabaseQATools::QaToolsLoad2() { Load(2); }
void DatabaseQATools::QaToolsLoad3() { Load(3); }
void DatabaseQATools::QaToolsLoad4() { Load(4); }
void DatabaseQATools::QaToolsLoad5() { Load(5); }

void DatabaseQATools::CloseAllDbConnections() {
  for (SQLDatabase* database : DatabaseTools::INSTANCED_DATABASES.Snapshot())
    if (database->Connection()) database->CloseConnection();
}

void DatabaseQATools::QuitApplication() { Engine::Application::Quit(); }

}  // namespace BrannicGames::Database::Tools
