#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/IDatabase.hpp"
#include "persistence/database/RequestQueue.hpp"
#include "persistence/database/SqliteConnection.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"

struct sqlite3;

namespace BrannicGames::Database {

// One SQLite database file: its connection, its request queue and the one writer thread the
// requests run on. A loop on the main thread's frame loop (which must exist when the connection
// opens) hands the request at the head of the queue to the writer, at most one a frame and the
// next only once the last has run, and delivers each one's outcome (its task, its error line,
// the save-failure notice) on the main thread in the first frame after the writer is done with
// it. So the requests run in the order queued, a read sees every write queued before it, and a
// write is reported complete only once its commit has reached the disk (synchronous FULL, see
// SqliteConnection), while no frame waits for the disk. SQLite never waits for another
// connection's lock here: a request that finds the file busy runs again on later frames (see
// Requests::BusyRetry).
class SQLDatabase final : public IDatabase {
 public:
  // When set, the request loop logs each request's debug text and SQLite's statement trace
  // goes to the engine's log. Written by the database provider's constructor.
  static inline std::atomic<bool> DebugMode{false};
  // When set, a frame that hands a request to the writer waits for it and delivers its outcome
  // in that same frame, as if the request ran on the main thread, so a test that steps frames on
  // a manual clock sees each request complete in a frame it can count. The tests' engine host
  // sets it; the game leaves it off, so no frame waits for the disk.
  static inline std::atomic<bool> FramesWaitForTheWriter{false};

  // Opens (and creates when missing) the file at the path; throws SQLiteException when it
  // cannot.
  SQLDatabase(std::string databaseName, std::string path);
  // The file databaseName + ".db" in the persistent-data folder.
  explicit SQLDatabase(const std::string& databaseName);
  // Lets the request the writer holds finish; what is still queued is not run (quitting runs
  // the queue to its end first, see FlushQueuedRequests).
  ~SQLDatabase() override;
  SQLDatabase(const SQLDatabase&) = delete;
  SQLDatabase& operator=(const SQLDatabase&) = delete;

  // Main thread. Closing lets the request the writer holds finish first; its outcome and the
  // requests still queued are delivered and run once the connection is open again.
  void OpenConnection();
  void CloseConnection();
  void Dispose();

  // The open SQLite connection, or null while closed. Only for use while the writer is idle
  // (WaitForTheWriter).
  sqlite3* Connection() const { return connection_.Handle(); }
  const std::string& DBPath() const { return connection_.DBPath(); }
  const std::string& DatabaseName() const { return databaseName_; }
  // The requests queued and not yet delivered, the one the writer holds included.
  size_t QueuedRequestCount() const { return databaseRequests_.Count(); }

  void EnqueueRequest(std::shared_ptr<Requests::IDatabaseRequest> request) override;

  // Runs everything queued now, in order, waiting for the writer, including what the requests
  // queue themselves as their outcomes are delivered (a save's write after its read). Stops at a
  // request that finds the file busy, which keeps its place for the frames to come. Runs by
  // itself when the app loses the focus (a mobile app going to the background, where it may be
  // killed without another frame) and when it quits, so changes the game queued together (a
  // card's level and its price in credits) reach the file together, and the game does not end
  // with writes still queued.
  void FlushQueuedRequests();

  // Blocks until the writer has finished the request it holds (its outcome is delivered by the
  // next frame). For tests that step frames and need to know the writer is done.
  void WaitForTheWriter() const { writer_.WaitUntilIdle(); }

 protected:
  IDatabaseConnection& RequestConnection() override { return connection_; }

 private:
  Engine::Task<void> ProcessRequests(Engine::CancellationToken token);
  // One frame's turn: delivers the request the writer has finished, then hands it the next.
  void RunTurn();
  // Delivers the outcome of the request the writer has finished, if any; true when it did.
  bool DeliverFinished();
  // Hands the request at the head of the queue to the writer, when it is idle and the request
  // ready; true when it did.
  bool DispatchNext();
  void StopLoop();

  std::string databaseName_;
  SqliteConnection connection_;
  std::atomic<bool> isOpen_{false};
  std::optional<Engine::CancellationTokenSource> processRequestsCancellationTokenSource_;
  Engine::Task<void> requestLoop_;
  RequestQueue databaseRequests_;
  // The request handed to the writer and not yet delivered; main thread only.
  std::shared_ptr<Requests::IDatabaseRequest> inFlight_;
  // Expires with this object; see DeliverFinished.
  std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);
  // Last, so that it goes first: the thread stops before the connection it uses.
  DatabaseWriter writer_;
};

}  // namespace BrannicGames::Database
