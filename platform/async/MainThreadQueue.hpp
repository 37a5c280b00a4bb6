#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/log/Log.hpp"

namespace Engine {

// Work that other threads hand to the main thread; it runs at the start of the next frame.
class MainThreadQueue {
 public:
  void Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
  }

  // Runs what was posted before this call; work posted meanwhile waits for the next drain.
  // A throwing item is logged at the exception level: the items after it are completions that
  // other code waits for, so they still run.
  void Drain() {
    std::vector<std::function<void()>> work;
    {
      std::lock_guard lock(mutex_);
      work.swap(pending_);
    }
    for (auto& item : work) {
      try {
        item();
      } catch (...) {
        Log::Exception(std::current_exception());
      }
    }
  }

  size_t PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace Engine
