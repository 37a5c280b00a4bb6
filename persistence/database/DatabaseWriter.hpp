#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace BrannicGames::Database {

// The one thread a database runs its requests on, so that no frame waits for the disk: a
// commit with synchronous FULL waits for the file's flush, which on a busy disk takes longer
// than a frame. It holds one job at a time; the frame loop hands it the request at the head of
// the queue and, once the job has returned, delivers the request's outcome on the main thread.
// The queue's order is kept because the next job is only handed over after the last one
// returned.
class DatabaseWriter {
 public:
  DatabaseWriter();
  // Lets the job in hand finish, then ends the thread.
  ~DatabaseWriter();
  DatabaseWriter(const DatabaseWriter&) = delete;
  DatabaseWriter& operator=(const DatabaseWriter&) = delete;

  // Hands the thread a job; only while it is idle. A job that throws is logged.
  void Run(std::function<void()> job);
  // Whether the thread holds no job: the last one handed has returned, and everything it did is
  // visible to the caller.
  bool IsIdle() const;
  // Blocks until the job in hand has returned. Only for the moments when the game asks for the
  // queue to be run at once (going to the background, quitting, closing), and for tests.
  void WaitUntilIdle() const;

 private:
  void Work();

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::function<void()> job_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace BrannicGames::Database
