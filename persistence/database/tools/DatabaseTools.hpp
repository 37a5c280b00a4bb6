#pragma once

#include <filesystem>
#include <string>

#include "persistence/database/tools/InstancedDatabaseList.hpp"

namespace BrannicGames::Database::Tools {

// File operations behind the testers' database actions, on the persistent-data folder
// (Engine::StoragePaths). Snapshot n (1 to 5) is the folder "Snapshots/Snapshot_<n>" in it.
// A file-system error stops an operation where it happened and throws Engine::IOException;
// copies never overwrite a file.
class DatabaseTools {
 public:
  static constexpr const char* SnapshotsFolderName = "Snapshots";

  static inline InstancedDatabaseList INSTANCED_DATABASES;

  // Deletes every "*.db" file directly in the folder, with the journal files SQLite keeps
  // beside it, each path logged before it is deleted.
  static void ClearDB();
  static void ClearPreferences();
  // Deletes everything in the folder except the snapshots.
  static void ClearPersistentFiles();

  static std::filesystem::path GetSnapshotPath(int n);
  static void SaveSnapshot(int n);
  static void ClearSnapshot(int n);
  // Replaces the folder's contents by snapshot n. Throws, changing nothing, when the snapshot
  // does not exist.
  static void LoadSnapshot(int n);

  static std::filesystem::path PathInSnapshot(const std::filesystem::path& path, int n);
  static std::filesystem::path PathInDataPath(const std::filesystem::path& path, int n);
  static void CopyRecursivelyToSnapshot(int n, const std::filesystem::path& folder);
  static void CopyRecursivelyFromSnapshot(int n, const std::filesystem::path& folder);
};

}  // namespace BrannicGames::Database::Tools
