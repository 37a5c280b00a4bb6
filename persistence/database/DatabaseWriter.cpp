#include "persistence/database/DatabaseWriter.hpp"

#include <stdexcept>

#include "platform/log/Log.hpp"

namespace BrannicGames::Database {

DatabaseWriter::DatabaseWriter() : thread_([this] { Work(); }) {}

DatabaseWriter::~DatabaseWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void DatabaseWriter::Run(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (busy_) throw std::logic_error("The database writer already holds a job");
    job_ = std::move(job);
    busy_ = true;
  }
  changed_.notify_all();
}

bool DatabaseWriter::IsIdle() const {
  std::lock_guard lock(mutex_);
  return !busy_;
}

void DatabaseWriter::WaitUntilIdle() const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
}

void DatabaseWriter::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // A job handed before the stop still runs: it may be the last write of the game.
    changed_.wait(lock, [this] { return busy_ || stopping_; });
    if (!busy_) return;
    std::function<void()> job = std::move(job_);
    job_ = nullptr;
    lock.unlock();
    try {
      job();
    } catch (...) {
      Engine::Log::Exception(std::current_exception());
    }
    job = nullptr;  // what the job holds goes before the caller hears it has returned
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace BrannicGames::Database
