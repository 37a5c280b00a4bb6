#include "persistence/database/SQLDatabase.hpp"

#include <stdexcept>

#include "persistence/database/SaveAction.hpp"
#include "persistence/database/exceptions/DatabaseClosedException.hpp"
#include "persistence/database/requests/write/BatchWriteRequest.hpp"
#include "persistence/database/tools/DatabaseTools.hpp"
#include "platform/async/Async.hpp"
#include "platform/async/Scheduler.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "platform/storage/StoragePaths.hpp"

namespace BrannicGames::Database {

SQLDatabase::SQLDatabase(std::string databaseName, std::string path)
    : databaseName_(std::move(databaseName)), connection_(std::move(path), DebugMode) {
  Tools::DatabaseTools::INSTANCED_DATABASES.Add(this);
  try {
    OpenConnection();
  } catch (...) {
    Tools::DatabaseTools::INSTANCED_DATABASES.Remove(this);
    throw;
  }
  Engine::Application::focusChanged().Add(Engine::HandlerKey::FromOwner(this), [this](bool hasFocus) {
    if (!hasFocus) FlushQueuedRequests();
  });
  Engine::Application::OnQuitting().Add(Engine::HandlerKey::FromOwner(this), [this] { FlushQueuedRequests(); });
}

SQLDatabase::SQLDatabase(const std::string& databaseName)
    : SQLDatabase(databaseName, (Engine::StoragePaths::PersistentDataPath() / (databaseName + ".db")).string()) {}

SQLDatabase::~SQLDatabase() {
  Engine::Application::focusChanged().RemoveAllOf(this);
  Engine::Application::OnQuitting().RemoveAllOf(this);
  Tools::DatabaseTools::INSTANCED_DATABASES.Remove(this);
  writer_.WaitUntilIdle();
  StopLoop();
  connection_.CloseConnection();
}

void SQLDatabase::Dispose() {
  if (isOpen_) CloseConnection();
}

void SQLDatabase::OpenConnection() {
  if (isOpen_) {
    Engine::Log::Warning("Can't open an already established connection with " + DBPath());
    return;
  }
  if (!Engine::Scheduler::Current())
    throw std::logic_error("The database's request loop needs a running frame loop");
  // The writer holds nothing here (closing waited for it, and a file request that failed to open
  // the file again has been delivered); the wait only makes sure of it.
  writer_.WaitUntilIdle();
  connection_.OpenConnection();
  processRequestsCancellationTokenSource_.emplace();
  isOpen_ = true;
  requestLoop_ = ProcessRequests(processRequestsCancellationTokenSource_->Token());
}

void SQLDatabase::CloseConnection() {
  if (!isOpen_) {
    Engine::Log::Warning("Can't close a null connection with " + DBPath());
    return;
  }
  StopLoop();
  writer_.WaitUntilIdle();
  connection_.CloseConnection();
}

void SQLDatabase::StopLoop() {
  isOpen_ = false;
  if (processRequestsCancellationTokenSource_) {
    auto source = std::move(*processRequestsCancellationTokenSource_);
    processRequestsCancellationTokenSource_.reset();
    source.Cancel();
    source.Dispose();
  }
}

void SQLDatabase::EnqueueRequest(std::shared_ptr<Requests::IDatabaseRequest> request) {
  if (!isOpen_) throw Exceptions::DatabaseClosedException();
  auto* write = dynamic_cast<Requests::Write::IWriteRequest*>(request.get());
  if (write && SaveAction::IsOpen()) {
    auto batch = SaveAction::BatchFor(this, [this] {
      auto made = std::make_shared<Requests::Write::BatchWriteRequest>(RequestConnection(), SaveAction::CurrentName());
      databaseRequests_.Enqueue(made);
      return made;
    });
    batch->Add(std::move(request), *write);
    return;
  }
  databaseRequests_.Enqueue(std::move(request));
}

// Turns once per frame. The loop yields before its first turn, so a loop started in the middle
// of a frame runs nothing in that frame. Closing the connection cancels the token; the loop then
// ends at its next turn without touching the database object, which may be gone by then.
Engine::Task<void> SQLDatabase::ProcessRequests(Engine::CancellationToken token) {
  for (;;) {
    co_await Engine::Async::NextFrame();
    if (token.IsCancellationRequested()) co_return;
    RunTurn();
  }
}

// At most one request is handed over a frame, and one delivered: the writer's request of the
// last frame is delivered (when the writer is done with it) before the next is handed over. A
// request that met a busy file is handed over again in the frame it was delivered in, so it is
// tried once a frame.
void SQLDatabase::RunTurn() {
  std::weak_ptr<bool> alive = lifetime_;
  DeliverFinished();
  if (alive.expired() || !isOpen_) return;
  if (!DispatchNext() || !FramesWaitForTheWriter) return;
  writer_.WaitUntilIdle();
  DeliverFinished();
}

bool SQLDatabase::DeliverFinished() {
  if (!inFlight_ || !writer_.IsIdle()) return false;
  auto request = std::move(inFlight_);
  // Completing a request resumes its awaiters at once, and one of them may drop the last
  // owner of this object (a start-up migration stopped with its provider); then nothing of it
  // is touched any more.
  std::weak_ptr<bool> alive = lifetime_;
  request->Deliver();
  if (alive.expired()) return true;
  if (request->IsCompleted()) {
    databaseRequests_.Remove(request);
    if (DebugMode) {
      std::string debugInfo = request->DebugInfo();
      if (!debugInfo.empty()) Engine::Log::Info(debugInfo);
    }
  }
  // A file request that could not open the file again leaves the database closed.
  if (isOpen_ && !connection_.IsOpen()) StopLoop();
  return true;
}

bool SQLDatabase::DispatchNext() {
  if (inFlight_ || !isOpen_) return false;
  auto request = databaseRequests_.Peek();
  // A request completed but still at the head is one whose delivery is running now (an awaiter
  // it resumed runs the queue at once): it is never run twice.
  while (request && request->IsCompleted()) {
    databaseRequests_.Remove(request);
    request = databaseRequests_.Peek();
  }
  if (!request || !request->IsReady()) return false;
  inFlight_ = request;
  // inFlight_ holds the request until its outcome has been delivered on the main thread, so the
  // writer never holds the last reference to it (nor destroys its task off the main thread).
  Requests::IDatabaseRequest* job = request.get();
  writer_.Run([this, job] {
    connection_.CloseTransactionLeftOpen();
    job->Execute();
  });
  return true;
}

void SQLDatabase::FlushQueuedRequests() {
  std::weak_ptr<bool> alive = lifetime_;
  while (isOpen_) {
    if (inFlight_) {
      auto request = inFlight_;
      writer_.WaitUntilIdle();
      DeliverFinished();
      if (alive.expired()) return;
      if (!request->IsCompleted()) return;  // busy: the frames try it again
    }
    if (!DispatchNext()) return;
  }
}

}  // namespace BrannicGames::Database
