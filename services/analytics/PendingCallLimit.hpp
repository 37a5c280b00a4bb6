#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_set>

namespace BrannicGames::Firebase {

// Keeps at most `capacity` calls waiting: when one more arrives, the oldest waiting call is
// dropped (it learns so at its next look). Without a bound, a back-end that never becomes
// ready would keep one waiting routine per call for the rest of the run. Main thread only.
class PendingCallLimit {
 public:
  explicit PendingCallLimit(size_t capacity) : capacity_(capacity) {}

  // A ticket for a new waiting call; true in `droppedOne` when an older call had to go.
  uint64_t Enter(bool& droppedOne) {
    droppedOne = false;
    const uint64_t ticket = next_++;
    waiting_.push_back(ticket);
    if (waiting_.size() > capacity_) {
      dropped_.insert(waiting_.front());
      waiting_.pop_front();
      droppedOne = true;
    }
    return ticket;
  }

  // True (once) when the call was dropped; it then no longer counts.
  bool TakeDropped(uint64_t ticket) { return dropped_.erase(ticket) > 0; }

  // The call stops waiting.
  void Leave(uint64_t ticket) {
    if (auto found = std::find(waiting_.begin(), waiting_.end(), ticket); found != waiting_.end()) waiting_.erase(found);
  }

  size_t WaitingCount() const { return waiting_.size(); }

 private:
  size_t capacity_;
  uint64_t next_ = 1;
  std::deque<uint64_t> waiting_;
  std::unordered_set<uint64_t> dropped_;
};

}  // namespace BrannicGames::Firebase
