#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "persistence/database/AggregateException.hpp"
#include "persistence/database/SQLDatabase.hpp"
#include "platform/async/Task.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing::Persistence {

// A frame loop, a temp folder set as the persistent-data folder, and a database file in it.
class DatabaseTestBed {
 public:
  DatabaseTestBed();
  ~DatabaseTestBed();

  Vantorel::Testing::EngineHost& Host() { return host_; }
  const Vantorel::Testing::TempFolder& Folder() const { return folder_; }
  std::string DbPath() const { return folder_ / "Data.db"; }

  // Opens the database object on DbPath() (once).
  BrannicGames::Database::SQLDatabase& Database();

  void StepFrames(int count) { host_.StepFrames(count); }

  // Steps frames until the task completes (at most maxFrames) and returns its result.
  template <class T>
  T Await(const Engine::Task<T>& task, int maxFrames = 100) {
    if (host_.StepUntil([&] { return task.IsCompleted(); }, maxFrames) < 0)
      throw std::runtime_error("the task did not complete in time");
    return task.GetResult();
  }
  void Await(const Engine::Task<void>& task, int maxFrames = 100) {
    if (host_.StepUntil([&] { return task.IsCompleted(); }, maxFrames) < 0)
      throw std::runtime_error("the task did not complete in time");
    task.GetResult();
  }
  // Steps frames until the database's queue is empty.
  void Drain(int maxFrames = 100);

 private:
  Vantorel::Testing::EngineHost host_;
  Vantorel::Testing::TempFolder folder_;
  std::unique_ptr<BrannicGames::Database::SQLDatabase> database_;
};

// The message of the exception a call throws, or "" when it throws none.
template <class Function>
std::string ErrorOf(Function&& function) {
  try {
    function();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

// The message of the failure a completed task holds, with the message of its cause.
template <class T>
std::pair<std::string, std::string> FailureOf(const Engine::Task<T>& task) {
  try {
    task.GetResult();
  } catch (const BrannicGames::Database::AggregateException& error) {
    try {
      std::rethrow_exception(error.InnerException());
    } catch (const std::exception& inner) {
      return {error.what(), inner.what()};
    }
  } catch (const std::exception& error) {
    return {error.what(), ""};
  }
  return {};
}

}  // namespace Vantorel::Testing::Persistence
