#pragma once

#include <exception>
#include <string>
#include <utility>

#include "persistence/database/IDatabaseConnection.hpp"
#include "persistence/database/requests/IDatabaseRequest.hpp"
#include "platform/async/Task.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/log/Log.hpp"

namespace BrannicGames::Database::Requests {

// A request with a result of type T, handed out as a task.
template <class T>
class DatabaseRequest : public IDatabaseRequest {
 public:
  bool IsCompleted() const override { return isCompleted_; }
  std::string DebugInfo() const override { return {}; }
  Engine::Task<T> GetTask() const { return task_; }

 protected:
  explicit DatabaseRequest(IDatabaseConnection& database) : database(database), task_(completionSource_.GetTask()) {}

  void Succeed(T value) {
    isCompleted_ = true;
    completionSource_.SetResult(std::move(value));
  }

  // The failure goes to whoever awaits the task and to the engine's log (unless the caller has
  // logged it already); it is not reported a second time as an unobserved task failure.
  void Fail(std::exception_ptr error, bool logIt = true) {
    isCompleted_ = true;
    if (logIt) Engine::Log::Exception(error);
    completionSource_.SetException(error);
    task_.Exception();
  }

  IDatabaseConnection& database;

 private:
  bool isCompleted_ = false;
  Engine::TaskCompletionSource<T> completionSource_;
  Engine::Task<T> task_;
};

}  // namespace BrannicGames::Database::Requests
