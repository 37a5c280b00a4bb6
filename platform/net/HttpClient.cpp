#include "platform/net/HttpClient.hpp"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/async/TaskCompletionSource.hpp"
#include "platform/events/Event.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/net/HttpTransfer.hpp"

namespace Engine {
namespace {

// The main thread's side of one request. It is created, completed and destroyed on the main
// thread only, because tasks are not thread-safe.
struct MainSide {
  TaskCompletionSource<HttpResponse> source;
  FrameLoop* loop = nullptr;
  HandlerKey quitKey;
};

// What the worker shares with the main thread: where to post the answer, and the abort flag.
struct Mailbox {
  std::mutex mutex;
  FrameLoop* loop = nullptr;  // null once the loop has quit: nothing may be posted to it then
  std::atomic<bool> abort{false};
  std::shared_ptr<MainSide> main;  // touched on the main thread only

  // Main thread, while the loop quits: the answer can no longer be delivered.
  void OnLoopQuitting() {
    {
      std::lock_guard lock(mutex);
      loop = nullptr;
    }
    abort = true;
    if (auto side = std::move(main)) {
      if (!side->source.IsCompleted()) side->source.SetCanceled();
    }
  }

  // Main thread, from the queue.
  void Complete(HttpResponse response) {
    auto side = std::move(main);
    if (!side) return;
    side->loop->OnQuitting().Remove(side->quitKey);
    side->source.SetResult(std::move(response));
  }

  // Worker thread.
  void Deliver(std::shared_ptr<Mailbox> self, HttpResponse response) {
    std::lock_guard lock(mutex);
    if (!loop) return;
    loop->GetMainThreadQueue().Post(
        [self = std::move(self), response = std::move(response)]() mutable { self->Complete(std::move(response)); });
  }
};

}  // namespace

struct HttpClient::Shared {
  struct Worker {
    uint64_t id = 0;
    std::thread thread;
    std::shared_ptr<Mailbox> mailbox;
  };

  mutable std::mutex mutex;
  mutable std::condition_variable idle;
  std::list<Worker> workers;
  std::vector<uint64_t> finished;
  uint64_t nextId = 1;
  size_t inFlight = 0;

  // Joins the threads that have handed back their answer.
  void Reap() {
    std::list<Worker> done;
    {
      std::lock_guard lock(mutex);
      for (uint64_t id : finished) {
        for (auto it = workers.begin(); it != workers.end(); ++it) {
          if (it->id == id) {
            done.splice(done.end(), workers, it);
            break;
          }
        }
      }
      finished.clear();
    }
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

HttpClient::HttpClient() : shared_(std::make_shared<Shared>()) {}

HttpClient::~HttpClient() {
  std::list<Shared::Worker> workers;
  {
    std::lock_guard lock(shared_->mutex);
    workers.swap(shared_->workers);
    shared_->finished.clear();
  }
  for (auto& worker : workers) worker.mailbox->abort = true;
  for (auto& worker : workers)
    if (worker.thread.joinable()) worker.thread.join();
}

HttpClient& HttpClient::Default() {
  static HttpClient client;
  return client;
}

Task<HttpResponse> HttpClient::GetAsync(HttpRequest request) {
  FrameLoop* loop = FrameLoop::Current();
  if (!loop) throw std::logic_error("HttpClient::GetAsync needs the frame loop of the calling thread");
  Detail::ValidateHttpRequest(request);
  shared_->Reap();
  if (loop->HasQuit()) return Tasks::FromCanceled<HttpResponse>();

  auto side = std::make_shared<MainSide>();
  side->loop = loop;
  auto mailbox = std::make_shared<Mailbox>();
  mailbox->loop = loop;
  mailbox->main = side;
  side->quitKey = HandlerKey::FromOwner(mailbox.get());
  std::weak_ptr<Mailbox> weak = mailbox;
  loop->OnQuitting().Add(side->quitKey, [weak] {
    if (auto box = weak.lock()) box->OnLoopQuitting();
  });
  Task<HttpResponse> task = side->source.GetTask();

  std::lock_guard lock(shared_->mutex);
  uint64_t id = shared_->nextId++;
  Shared::Worker worker;
  worker.id = id;
  worker.mailbox = mailbox;
  try {
    worker.thread = std::thread([shared = shared_, mailbox, request = std::move(request), id]() mutable {
      HttpResponse response = Detail::PerformHttpGet(request, mailbox->abort);
      mailbox->Deliver(mailbox, std::move(response));
      mailbox.reset();
      shared->MarkFinished(id);
    });
  } catch (...) {
    loop->OnQuitting().Remove(side->quitKey);
    throw;
  }
  ++shared_->inFlight;
  shared_->workers.push_back(std::move(worker));
  return task;
}

HttpResponse HttpClient::Get(const HttpRequest& request) {
  if (FrameLoop::Current())
    throw std::logic_error("HttpClient::Get would block the frames of this thread; await GetAsync instead");
  std::atomic<bool> never{false};
  return Detail::PerformHttpGet(request, never);
}

size_t HttpClient::InFlightCount() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->inFlight;
}

bool HttpClient::WaitUntilIdle(std::chrono::milliseconds limit) const {
  std::unique_lock lock(shared_->mutex);
  return shared_->idle.wait_for(lock, limit, [&] { return shared_->inFlight == 0; });
}

}  // namespace Engine
