#include "persistence/database/requests/write/BatchWriteRequest.hpp"

#include "persistence/database/AggregateException.hpp"
#include "persistence/database/SaveFailures.hpp"
#include "platform/log/Log.hpp"

namespace BrannicGames::Database::Requests::Write {
namespace {

std::string TableList(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) {
    if (text.find(name) != std::string::npos) continue;
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

}  // namespace

void BatchWriteRequest::Execute() {
  outcome_ = RunInTransaction(database, [this] {
    for (const Entry& entry : writes_) entry.write->WriteRows();
  });
}

void BatchWriteRequest::Deliver() {
  if (outcome_.Written()) {
    CompleteAll(true, nullptr);
    Finish(true);
    return;
  }
  if (outcome_.busy && busyRetry_.TryAgainLater()) return;
  std::vector<std::string> tables;
  for (const Entry& entry : writes_) tables.push_back(entry.write->TableName());
  const std::string message =
      "Failed to save " + actionName_ + " (tables " + TableList(tables) + ") with error " + outcome_.error;
  Engine::Log::Error(message);
  CompleteAll(false,
              outcome_.failure ? std::make_exception_ptr(AggregateException(message, outcome_.failure)) : nullptr);
  SaveFailures::Report(message);
  Finish(false);
}

void BatchWriteRequest::Finish(bool written) {
  auto listener = std::move(onFinished_);
  onFinished_ = nullptr;
  if (listener) listener(written);
  Succeed(written);
}

void BatchWriteRequest::CompleteAll(bool written, const std::exception_ptr& failure) {
  // A write's awaiter may queue more; the entries are taken out first so that cannot disturb
  // the walk.
  std::vector<Entry> entries = std::move(writes_);
  writes_.clear();
  for (const Entry& entry : entries) entry.write->CompleteInBatch(written, failure);
}

}  // namespace BrannicGames::Database::Requests::Write
