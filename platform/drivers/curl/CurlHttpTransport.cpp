/*
 * Runs HTTP exchanges on one thread each and keeps the books needed to join those threads. Start
 * first reaps finished workers, then launches a new one; the worker answers its exchange and
 * reports its id, but cannot join itself, so its entry stays until the next Start or the
 * destructor.
 */
#include "platform/drivers/curl/CurlHttpTransport.hpp"

#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/drivers/curl/HttpTransfer.hpp"

namespace Engine {

std::shared_ptr<IHttpTransport> MakeNetworkHttpTransport() { return std::make_shared<CurlHttpTransport>(); }

struct CurlHttpTransport::Workers {
  struct Worker {
    uint64_t id = 0;
    std::thread thread;
    std::shared_ptr<HttpExchange> exchange;
  };

  // Guards all the fields below; `idle` is signalled whenever inFlight drops.
  std::mutex mutex;
  std::condition_variable idle;
  std::list<Worker> running;
  std::vector<uint64_t> finished;
  uint64_t nextId = 1;
  size_t inFlight = 0;

  // Joins the threads that have handed back their answer.
  void Reap() {
    std::list<Worker> done;
    {
      std::lock_guard lock(mutex);
      for (uint64_t id : finished) {
        for (auto it = running.begin(); it != running.end(); ++it) {
          if (it->id == id) {
            done.splice(done.end(), running, it);
            break;
          }
        }
      }
      finished.clear();
    }
    // Joined after the lock is released, so a slow thread exit does not hold up other workers that
    // are reporting.
    for (auto& worker : done)
      if (worker.thread.joinable()) worker.thread.join();
  }

  void MarkFinished(uint64_t id) {
    {
      std::lock_guard lock(mutex);
      finished.push_back(id);
      --inFlight;
    }
    idle.notify_all();
  }
};

CurlHttpTransport::CurlHttpTransport() : workers_(std::make_shared<Workers>()) {}

CurlHttpTransport::~CurlHttpTransport() {
  std::list<Workers::Worker> running;
  {
    std::lock_guard lock(workers_->mutex);
    running.swap(workers_->running);
    workers_->finished.clear();
  }
  // All transfers are told to abort before the first join, so they wind down together. The lock is
  // already free here, since each worker needs it in MarkFinished before it can end.
  for (auto& worker : running) worker.exchange->Abort();
  for (auto& worker : running)
    if (worker.thread.joinable()) worker.thread.join();
}

void CurlHttpTransport::Start(std::shared_ptr<HttpExchange> exchange) {
  workers_->Reap();
  // Held until the worker is listed and counted: a transfer that ends at once waits in
  // MarkFinished, otherwise inFlight could drop below zero and wrap, and Reap could discard an id
  // it cannot find yet.
  std::lock_guard lock(workers_->mutex);
  uint64_t id = workers_->nextId++;
  Workers::Worker worker;
  worker.id = id;
  worker.exchange = exchange;
  worker.thread = std::thread([workers = workers_, exchange = std::move(exchange), id]() mutable {
    exchange->Respond(Detail::PerformHttpRequest(exchange->Request(), exchange->AbortFlag()));
    exchange.reset();
    workers->MarkFinished(id);
  });
  ++workers_->inFlight;
  workers_->running.push_back(std::move(worker));
}

HttpResponse CurlHttpTransport::Perform(const HttpRequest& request) {
  // Nothing sets this flag, so the blocking form ends only by an answer, a failure or the
  // time-out.
  std::atomic<bool> never{false};
  return Detail::PerformHttpRequest(request, never);
}

bool CurlHttpTransport::WaitUntilIdle(std::chrono::milliseconds limit) {
  std::unique_lock lock(workers_->mutex);
  // Returns true at once when nothing is in flight, and false if transfers remain when the limit
  // passes.
  return workers_->idle.wait_for(lock, limit, [&] { return workers_->inFlight == 0; });
}

}  // namespace Engine
