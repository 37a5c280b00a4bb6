/*
 * Settles one request between client and transport under a single mutex: the first answer takes
 * the answer callback out, the first abort takes the abort handler, so each runs at most once and
 * with the lock released.
 */
#include "platform/net/HttpExchange.hpp"

#include <utility>

namespace Engine {

HttpExchange::HttpExchange(HttpRequest request, std::function<void(HttpResponse)> onAnswer)
    : request_(std::move(request)), onAnswer_(std::move(onAnswer)) {}

void HttpExchange::Respond(HttpResponse response) {
  std::function<void(HttpResponse)> deliver;
  {
    std::lock_guard lock(mutex_);
    if (answered_) return;
    answered_ = true;
    deliver = std::move(onAnswer_);
    onAbort_ = nullptr;
  }
  // Outside the lock: the client's side may post, count and wake waiters.
  if (deliver) deliver(std::move(response));
}

bool HttpExchange::IsAnswered() const {
  std::lock_guard lock(mutex_);
  return answered_;
}

void HttpExchange::Abort() {
  std::function<void()> handler;
  {
    std::lock_guard lock(mutex_);
    if (aborted_.exchange(true)) return;
    handler = std::move(onAbort_);
  }
  if (handler) handler();
}

void HttpExchange::OnAbort(std::function<void()> handler) {
  {
    std::lock_guard lock(mutex_);
    if (answered_) return;
    if (!aborted_.load()) {
      onAbort_ = std::move(handler);
      return;
    }
  }
  // Reached only when the abort came first and found no handler to take; run unlocked, so the
  // handler may call Respond.
  handler();
}

}  // namespace Engine
