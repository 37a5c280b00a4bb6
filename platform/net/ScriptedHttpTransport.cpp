/*
 * Plays the network from a script: a request takes the next queued response for its URL or joins
 * the waiting list. From there one of four things ends it: Answer, an abort, a deadline checked
 * once a frame, or the destructor. Whichever removes the entry under the mutex is the one that
 * responds, after unlocking, so the others find nothing. Abort handlers and queued checks hold the
 * shared state weakly and do nothing once it is gone.
 */
#include "platform/net/ScriptedHttpTransport.hpp"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/loop/FrameLoop.hpp"

namespace Engine {

namespace {
// A clock stepped in frame-sized pieces must not miss a deadline by a rounding error.
constexpr double kClockSlack = 1e-6;
}  // namespace

struct ScriptedHttpTransport::Script {
  struct Waiting {
    // Tells apart two waiting requests for the same URL.
    uint64_t id = 0;
    std::shared_ptr<HttpExchange> exchange;
  };

  mutable std::mutex mutex;
  std::map<std::string, std::deque<HttpResponse>> queued;
  std::deque<Waiting> waiting;
  std::vector<HttpRequest> sent;
  uint64_t nextId = 1;

  // The caller must hold `mutex`, unlike for TakeWaiting, which locks it itself; the mutex is not
  // recursive. Responses leave in the order queued, one per request.
  std::optional<HttpResponse> TakeQueued(const std::string& url) {
    auto found = queued.find(url);
    if (found == queued.end() || found->second.empty()) return std::nullopt;
    HttpResponse response = std::move(found->second.front());
    found->second.pop_front();
    return response;
  }

  // Takes the waiting exchange out, or null when it was answered or aborted already.
  std::shared_ptr<HttpExchange> TakeWaiting(uint64_t id) {
    std::lock_guard lock(mutex);
    auto it = std::find_if(waiting.begin(), waiting.end(), [&](const Waiting& w) { return w.id == id; });
    if (it == waiting.end()) return nullptr;
    auto exchange = std::move(it->exchange);
    waiting.erase(it);
    return exchange;
  }

  // Runs at the start of each frame of `loop` while the request waits, and ends it once the
  // loop's clock has reached its deadline. What the queue's drain posts runs in the next
  // frame's drain, so this is one check a frame. The loop is alive whenever this runs: the
  // work lives in its queue.
  static void WatchTimeOut(const std::weak_ptr<Script>& weak, uint64_t id, FrameLoop* loop, double deadline) {
    loop->GetMainThreadQueue().Post([weak, id, loop, deadline] {
      auto script = weak.lock();
      if (!script) return;
      // With a deadline of 11.5 the limit is 11.499999, so a clock at 11.4999995 already counts as
      // there.
      if (loop->GetClock().Now() < deadline - kClockSlack) {
        bool stillWaiting;
        {
          std::lock_guard lock(script->mutex);
          stillWaiting = std::any_of(script->waiting.begin(), script->waiting.end(),
                                     [&](const Waiting& w) { return w.id == id; });
        }
        // Posts the next check only while the entry still waits, so the checks end after an answer
        // or an abort.
        if (stillWaiting) WatchTimeOut(weak, id, loop, deadline);
        return;
      }
      if (auto exchange = script->TakeWaiting(id))
        exchange->Respond(HttpResponse::ConnectionFailure(TimeOutText(exchange->Request())));
    });
  }
};

ScriptedHttpTransport::ScriptedHttpTransport() : script_(std::make_shared<Script>()) {}

ScriptedHttpTransport::~ScriptedHttpTransport() {
  std::deque<Script::Waiting> waiting;
  {
    std::lock_guard lock(script_->mutex);
    waiting.swap(script_->waiting);
  }
  for (auto& w : waiting) w.exchange->Respond(HttpResponse::ConnectionFailure("The scripted transport went away"));
}

void ScriptedHttpTransport::QueueResponse(const std::string& url, HttpResponse response) {
  std::lock_guard lock(script_->mutex);
  // Serves only requests started later; one already waiting for this URL is not answered by it.
  script_->queued[url].push_back(std::move(response));
}

void ScriptedHttpTransport::QueueFailure(const std::string& url, std::string error) {
  QueueResponse(url, HttpResponse::ConnectionFailure(std::move(error)));
}

bool ScriptedHttpTransport::Answer(const std::string& url, HttpResponse response) {
  std::shared_ptr<HttpExchange> exchange;
  {
    std::lock_guard lock(script_->mutex);
    // The oldest waiting request for the URL is taken; with two waiting, the second needs another
    // call. With none, the response is dropped, not queued.
    auto it = std::find_if(script_->waiting.begin(), script_->waiting.end(),
                           [&](const Script::Waiting& w) { return w.exchange->Request().url == url; });
    if (it == script_->waiting.end()) return false;
    exchange = std::move(it->exchange);
    script_->waiting.erase(it);
  }
  exchange->Respond(std::move(response));
  return true;
}

std::vector<HttpRequest> ScriptedHttpTransport::Pending() const {
  std::lock_guard lock(script_->mutex);
  std::vector<HttpRequest> requests;
  for (const auto& w : script_->waiting) requests.push_back(w.exchange->Request());
  return requests;
}

size_t ScriptedHttpTransport::PendingCount() const {
  std::lock_guard lock(script_->mutex);
  return script_->waiting.size();
}

std::vector<HttpRequest> ScriptedHttpTransport::Sent() const {
  std::lock_guard lock(script_->mutex);
  return script_->sent;
}

void ScriptedHttpTransport::Start(std::shared_ptr<HttpExchange> exchange) {
  std::optional<HttpResponse> answer;
  uint64_t id = 0;
  {
    std::lock_guard lock(script_->mutex);
    script_->sent.push_back(exchange->Request());
    answer = script_->TakeQueued(exchange->Request().url);
    if (!answer) {
      id = script_->nextId++;
      script_->waiting.push_back(Script::Waiting{id, exchange});
    }
  }
  if (answer) {
    exchange->Respond(std::move(*answer));
    return;
  }
  std::weak_ptr<Script> weak = script_;
  // Registered after the entry is listed and the lock released: if the exchange is already
  // aborted, the handler runs here and now, needs the entry to find, and locks the mutex in
  // TakeWaiting.
  exchange->OnAbort([weak, id] {
    if (auto script = weak.lock())
      if (auto aborted = script->TakeWaiting(id)) aborted->Respond(HttpResponse::ConnectionFailure("Aborted"));
  });
  // A 1500 ms time-out started at clock 10.0 gives the deadline 11.5. Without a frame loop on this
  // thread no deadline is watched, and the request waits for Answer, an abort or the destructor.
  if (FrameLoop* loop = FrameLoop::Current()) {
    double timeout = std::chrono::duration<double>(exchange->Request().EffectiveTimeout()).count();
    Script::WatchTimeOut(weak, id, loop, loop->GetClock().Now() + timeout);
  }
}

HttpResponse ScriptedHttpTransport::Perform(const HttpRequest& request) {
  std::lock_guard lock(script_->mutex);
  script_->sent.push_back(request);
  if (auto answer = script_->TakeQueued(request.url)) return std::move(*answer);
  // A blocking call never joins the waiting list, so an empty queue gives the time-out failure at
  // once, without waiting.
  return HttpResponse::ConnectionFailure(TimeOutText(request));
}

std::string ScriptedHttpTransport::TimeOutText(const HttpRequest& request) {
  return "Operation timed out after " + std::to_string(request.EffectiveTimeout().count()) +
         " milliseconds: no scripted answer for " + request.url;
}

}  // namespace Engine
