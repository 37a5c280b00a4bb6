#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "persistence/database/requests/IDatabaseRequest.hpp"

namespace BrannicGames::Database {

// First-in-first-out queue of requests, safe to fill from any thread. The request loop looks
// at the head and removes it only once it has completed, so a write that has to run again
// keeps its place ahead of the requests queued after it.
class RequestQueue {
 public:
  void Enqueue(std::shared_ptr<Requests::IDatabaseRequest> request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
  }

  std::shared_ptr<Requests::IDatabaseRequest> Peek() const {
    std::lock_guard lock(mutex_);
    return requests_.empty() ? nullptr : requests_.front();
  }

  void Remove(const std::shared_ptr<Requests::IDatabaseRequest>& request) {
    std::lock_guard lock(mutex_);
    if (!requests_.empty() && requests_.front() == request) requests_.pop_front();
  }

  size_t Count() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::deque<std::shared_ptr<Requests::IDatabaseRequest>> requests_;
};

}  // namespace BrannicGames::Database
