#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "persistence/database/IDatabaseConnection.hpp"
#include "persistence/database/requests/file/ReadBytesRequest.hpp"
#include "persistence/database/requests/file/WriteBytesRequest.hpp"
#include "persistence/database/requests/read/GetTableRequest.hpp"
#include "persistence/database/requests/read/ReadQueryRequest.hpp"
#include "persistence/database/requests/write/ClearTableRequest.hpp"
#include "persistence/database/requests/write/DeleteDataRequest.hpp"
#include "persistence/database/requests/write/InsertDataRequest.hpp"
#include "persistence/database/requests/write/WriteQueryRequest.hpp"
#include "platform/async/Task.hpp"

namespace BrannicGames::Database {

// One SQLite database. Every operation is queued and run on the database's writer thread, one
// at a time and at most one a frame, in the order queued; its outcome is handed over on the main
// thread. Writes return at once with a completed task; each write also has an
// ...Async form whose task tells its real outcome (true written, false given up on a busy
// database, a failure for any other error) for the caller who wants to know. Reads return a
// task that completes when the read has run. Enqueueing on a closed database throws
// Exceptions::DatabaseClosedException. Requests may be queued from any thread.
class IDatabase {
 public:
  virtual ~IDatabase() = default;

  // File requests: the connection is closed for them and opened again afterwards.
  Engine::Task<bool> RewriteDatabase(std::vector<std::uint8_t> bytes) {
    return Enqueue(std::make_shared<Requests::File::WriteBytesRequest>(RequestConnection(), std::move(bytes)));
  }
  Engine::Task<std::vector<std::uint8_t>> GetBytes() {
    return Enqueue(std::make_shared<Requests::File::ReadBytesRequest>(RequestConnection()));
  }

  template <RecordClass T>
  Engine::Task<void> InsertData(const T& obj) {
    InsertDataAsync(obj);
    return Engine::Tasks::CompletedTask();
  }
  template <RecordClass T>
  Engine::Task<void> InsertData(const std::vector<T>& obj) {
    InsertDataAsync(obj);
    return Engine::Tasks::CompletedTask();
  }
  template <RecordClass T>
  Engine::Task<void> DeleteData(const T& obj) {
    DeleteDataAsync(obj);
    return Engine::Tasks::CompletedTask();
  }
  template <RecordClass T>
  Engine::Task<void> DeleteData(const std::vector<T>& obj) {
    DeleteDataAsync(obj);
    return Engine::Tasks::CompletedTask();
  }
  template <RecordClass T>
  Engine::Task<void> ClearTable() {
    ClearTableAsync<T>();
    return Engine::Tasks::CompletedTask();
  }
  template <RecordClass T>
  Engine::Task<void> WriteQuery(std::string query, std::string error, std::vector<SqlValue> args) {
    WriteQueryAsync<T>(std::move(query), std::move(error), std::move(args));
    return Engine::Tasks::CompletedTask();
  }
  template <RecordClass T>
  Engine::Task<void> WriteQuery(std::vector<std::string> queries, std::string error) {
    WriteQueryAsync<T>(std::move(queries), std::move(error));
    return Engine::Tasks::CompletedTask();
  }

  template <RecordClass T>
  Engine::Task<bool> InsertDataAsync(const T& obj) {
    return InsertDataAsync(std::vector<T>{obj});
  }
  template <RecordClass T>
  Engine::Task<bool> InsertDataAsync(std::vector<T> obj) {
    return Enqueue(std::make_shared<Requests::Write::InsertDataRequest<T>>(RequestConnection(), std::move(obj)));
  }
  template <RecordClass T>
  Engine::Task<bool> DeleteDataAsync(const T& obj) {
    return DeleteDataAsync(std::vector<T>{obj});
  }
  template <RecordClass T>
  Engine::Task<bool> DeleteDataAsync(std::vector<T> obj) {
    return Enqueue(std::make_shared<Requests::Write::DeleteDataRequest<T>>(RequestConnection(), std::move(obj)));
  }
  template <RecordClass T>
  Engine::Task<bool> ClearTableAsync() {
    return Enqueue(std::make_shared<Requests::Write::ClearTableRequest<T>>(RequestConnection()));
  }
  // The error text is not used: failures are reported with the write's own template.
  template <RecordClass T>
  Engine::Task<bool> WriteQueryAsync(std::string query, const std::string& /*error*/, std::vector<SqlValue> args) {
    return Enqueue(std::make_shared<Requests::Write::WriteQueryRequest<T>>(
        RequestConnection(), std::vector<std::string>{std::move(query)}, std::move(args)));
  }
  template <RecordClass T>
  Engine::Task<bool> WriteQueryAsync(std::vector<std::string> queries, const std::string& /*error*/) {
    return Enqueue(std::make_shared<Requests::Write::WriteQueryRequest<T>>(RequestConnection(), std::move(queries),
                                                                          std::vector<SqlValue>{}));
  }

  template <RecordClass T>
  Engine::Task<std::vector<T>> GetTable() {
    return Enqueue(std::make_shared<Requests::Read::GetTableRequest<T>>(RequestConnection()));
  }
  template <RecordClass T>
  Engine::Task<std::vector<T>> ReadQuery(std::string query, std::string error, std::vector<SqlValue> args) {
    return Enqueue(std::make_shared<Requests::Read::ReadQueryRequest<T>>(RequestConnection(), std::move(query),
                                                                        std::move(error), std::move(args)));
  }
  // The first row whose column `key` equals the value, or none. The key must name one of T's
  // columns: it becomes part of the statement text, so it is never taken from outside input.
  template <RecordClass T>
  Engine::Task<std::optional<T>> GetObjectOrDefault(std::string key, SqlValue value) {
    if (!T::Schema().FindColumn(key))
      throw std::invalid_argument("'" + key + "' is not a column of " + T::Schema().Name());
    auto rows = ReadQuery<T>("SELECT * FROM " + T::Schema().Name() + " WHERE " + key + " = ?", "", {std::move(value)});
    return FirstOrNone(std::move(rows));
  }

  // Puts a request on the queue; throws Exceptions::DatabaseClosedException when closed.
  virtual void EnqueueRequest(std::shared_ptr<Requests::IDatabaseRequest> request) = 0;

 protected:
  virtual IDatabaseConnection& RequestConnection() = 0;

 private:
  template <class Request>
  auto Enqueue(std::shared_ptr<Request> request) -> decltype(request->GetTask()) {
    auto task = request->GetTask();
    EnqueueRequest(std::move(request));
    return task;
  }

  template <class T>
  static Engine::Task<std::optional<T>> FirstOrNone(Engine::Task<std::vector<T>> rows) {
    std::vector<T> found = co_await rows;
    if (found.empty()) co_return std::nullopt;
    co_return std::optional<T>(std::move(found.front()));
  }
};

}  // namespace BrannicGames::Database
