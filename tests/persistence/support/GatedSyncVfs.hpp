#pragma once

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Vantorel::Testing::Persistence {

// A stand-in for the disk under SQLite: while it lives it is SQLite's default file system, the
// system's own with each file's flush (xSync) passing through it. It counts the flushes that have
// returned and notes the thread of each; held, a flush waits until released (or until a bound
// of real time has passed, so a test that waits wrongly fails instead of hanging). One at a time.
class GatedSyncVfs {
 public:
  static constexpr std::chrono::seconds HoldBound{10};

  GatedSyncVfs();
  ~GatedSyncVfs();
  GatedSyncVfs(const GatedSyncVfs&) = delete;
  GatedSyncVfs& operator=(const GatedSyncVfs&) = delete;

  // Flushes from now on wait.
  void Hold();
  // Lets the waiting flushes and the later ones through.
  void Release();
  // Flushes that have returned.
  int SyncsDone() const;
  // Flushes waiting at the gate now.
  int SyncsWaiting() const;
  // Blocks until a flush waits at the gate; false when none did within HoldBound.
  bool WaitForAWaitingSync() const;
  std::vector<std::thread::id> SyncThreads() const;

  // Called by the file shim.
  int Sync(sqlite3_file* real, int flags);

 private:
  sqlite3_vfs vfs_{};
  sqlite3_vfs* real_ = nullptr;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool held_ = false;
  int done_ = 0;
  int waiting_ = 0;
  std::vector<std::thread::id> threads_;
};

}  // namespace Vantorel::Testing::Persistence
