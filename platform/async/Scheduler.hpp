#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"

namespace Engine {

// Which clock a wait counts: game time under the time scale, frame time ignoring the time
// scale, or the real clock (which tests drive by hand).
enum class TimeDomain { Scaled, Unscaled, Realtime };

// Holds the tasks that wait on the frame loop and completes them in their phase. A wait
// created during frame f is looked at from frame f+1 on: a delay of D completes in the update
// phase of the first later frame at which the deltas of its domain since then add up to D.
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The scheduler of the running frame loop; null when none exists.
  static Scheduler* Current();

  Task<void> Delay(double seconds, TimeDomain domain, CancellationToken token);
  Task<void> NextFrame(CancellationToken token);
  // Completes at once when the predicate already holds, else in the first update phase in
  // which it does.
  Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token);
  Task<void> WaitForFixedUpdate(CancellationToken token);
  Task<void> WaitForEndOfFrame(CancellationToken token);

  // Driven by the frame loop.
  void BeginFrame(int64_t frame) { frame_ = frame; }
  void RunFixedStep();
  void RunUpdate(double scaledDelta, double unscaledDelta, double realDelta);
  void RunEndOfFrame();

  size_t PendingCount() const;
  int64_t Frame() const { return frame_; }

 private:
  struct Waiter;
  using WaiterList = std::vector<std::shared_ptr<Waiter>>;

  std::shared_ptr<Waiter> Make(WaiterList& list, CancellationToken token, Task<void>& task);
  template <class Ready>
  void Run(WaiterList& list, int64_t now, Ready&& ready);

  int64_t frame_ = 0;
  int64_t fixedStep_ = 0;
  int64_t endOfFramePass_ = 0;
  WaiterList nextFrame_;
  WaiterList delays_;
  WaiterList polls_;
  WaiterList fixed_;
  WaiterList endOfFrame_;
  Scheduler* previous_ = nullptr;
};

}  // namespace Engine
