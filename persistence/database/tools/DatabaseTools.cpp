#include "persistence/database/tools/DatabaseTools.hpp"

#include <stdexcept>

#include "platform/log/Log.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/IOException.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/StoragePaths.hpp"

namespace fs = std::filesystem;

namespace BrannicGames::Database::Tools {
namespace {

fs::path DataPath() { return Engine::StoragePaths::PersistentDataPath(); }

// Only the snapshots' own folder at the top of the data folder is kept out: a substring test
// would also skip "MySnapshotsOld", or everything when the data folder's own path holds the word.
bool IsSnapshotsFolder(const fs::path& folder) { return folder.filename() == DatabaseTools::SnapshotsFolderName; }

void RequireIndex(int n) {
  if (n < 1 || n > 5) throw std::out_of_range("A snapshot index runs from 1 to 5, not " + std::to_string(n));
}

fs::path Relative(const fs::path& path, const fs::path& base) {
  fs::path relative = path.lexically_normal().lexically_relative(base.lexically_normal());
  if (relative.empty() || *relative.begin() == "..")
    throw std::invalid_argument("'" + path.string() + "' is not inside '" + base.string() + "'");
  return relative;
}

void DeleteLogged(const fs::path& file) {
  Engine::Log::Info(file.string());
  Engine::Files::Delete(file);
}

}  // namespace

void DatabaseTools::ClearDB() {
  for (const auto& file : Engine::Files::ListFiles(DataPath(), "*.db")) {
    DeleteLogged(file);
    // A journal left without its database would be applied to a new file of that name.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
      fs::path companion = file.string() + suffix;
      if (Engine::Files::Exists(companion)) DeleteLogged(companion);
    }
  }
}

void DatabaseTools::ClearPreferences() { Engine::Preferences::DeleteAll(); }

void DatabaseTools::ClearPersistentFiles() {
  const fs::path data = DataPath();
  for (const auto& folder : Engine::Files::ListDirectories(data))
    if (!IsSnapshotsFolder(folder)) Engine::Files::DeleteDirectory(folder);
  for (const auto& file : Engine::Files::ListFiles(data)) Engine::Files::Delete(file);
  Engine::Log::Info("Cleared all data with success!");
}

fs::path DatabaseTools::GetSnapshotPath(int n) {
  RequireIndex(n);
  return DataPath() / SnapshotsFolderName / ("Snapshot_" + std::to_string(n));
}

void DatabaseTools::SaveSnapshot(int n) {
  const fs::path snapshot = GetSnapshotPath(n);
  Engine::Files::CreateDirectory(snapshot);
  Engine::Files::DeleteDirectory(snapshot);
  Engine::Files::CreateDirectory(snapshot);
  const fs::path data = DataPath();
  for (const auto& folder : Engine::Files::ListDirectories(data))
    if (!IsSnapshotsFolder(folder)) CopyRecursivelyToSnapshot(n, folder);
  for (const auto& file : Engine::Files::ListFiles(data)) Engine::Files::Copy(file, PathInSnapshot(file, n), false);
  Engine::Files::CreateDirectory(snapshot);
}

void DatabaseTools::ClearSnapshot(int n) {
  const fs::path snapshot = GetSnapshotPath(n);
  if (Engine::Files::DirectoryExists(snapshot)) Engine::Files::DeleteDirectory(snapshot);
}

void DatabaseTools::LoadSnapshot(int n) {
  const fs::path snapshot = GetSnapshotPath(n);
  // Loading an empty slot would otherwise wipe the current data and put nothing back.
  if (!Engine::Files::DirectoryExists(snapshot))
    throw Engine::IOException("Snapshot " + std::to_string(n) + " does not exist: " + snapshot.string());
  ClearPersistentFiles();
  for (const auto& folder : Engine::Files::ListDirectories(snapshot)) CopyRecursivelyFromSnapshot(n, folder);
  for (const auto& file : Engine::Files::ListFiles(snapshot)) Engine::Files::Copy(file, PathInDataPath(file, n), false);
}

fs::path DatabaseTools::PathInSnapshot(const fs::path& path, int n) {
  return GetSnapshotPath(n) / Relative(path, DataPath());
}

fs::path DatabaseTools::PathInDataPath(const fs::path& path, int n) {
  return DataPath() / Relative(path, GetSnapshotPath(n));
}

void DatabaseTools::CopyRecursivelyToSnapshot(int n, const fs::path& folder) {
  Engine::Files::CopyDirectory(folder, PathInSnapshot(folder, n), false);
}

void DatabaseTools::CopyRecursivelyFromSnapshot(int n, const fs::path& folder) {
  Engine::Files::CopyDirectory(folder, PathInDataPath(folder, n), false);
}

}  // namespace BrannicGames::Database::Tools
