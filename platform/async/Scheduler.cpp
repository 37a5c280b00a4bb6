#include "platform/async/Scheduler.hpp"

#include <stdexcept>

namespace Engine {
namespace {
thread_local Scheduler* current = nullptr;
// Frame deltas are sums of binary fractions: without a tolerance, six frames of 1/60 s would
// fall short of 100 ms by a rounding error and cost a seventh frame.
constexpr double kDelayTolerance = 1e-7;
}  // namespace

struct Scheduler::Waiter {
  Detail::StatePtr<Detail::TaskState<void>> state;
  Detail::ProducerRef<void> producer;
  CancellationTokenRegistration registration;
  int64_t created = 0;  // frame, fixed step or end-of-frame pass in which it was created
  double remaining = 0.0;
  TimeDomain domain = TimeDomain::Scaled;
  std::function<bool()> predicate;
  bool finished = false;

  void Complete() {
    if (finished) return;
    finished = true;
    registration.Dispose();
    auto keep = state;
    keep->SetValue();
  }
  void Fail(std::exception_ptr error) {
    if (finished) return;
    finished = true;
    registration.Dispose();
    auto keep = state;
    keep->SetException(std::move(error));
  }
  void Cancel() { Fail(std::make_exception_ptr(OperationCanceledException())); }
};

Scheduler::Scheduler() : previous_(current) { current = this; }

Scheduler::~Scheduler() {
  if (current == this) current = previous_;
  // Waiting coroutines that can no longer be resumed are released through their producers.
  for (WaiterList* list : {&nextFrame_, &delays_, &polls_, &fixed_, &endOfFrame_}) {
    WaiterList dropped = std::move(*list);
    list->clear();
    for (auto& waiter : dropped) waiter->registration.Dispose();
    dropped.clear();
  }
}

Scheduler* Scheduler::Current() { return current; }

// Tokens go by value through every wait, as the callers' routines hand theirs over with std::move.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the end of that chain; it only reads the token
std::shared_ptr<Scheduler::Waiter> Scheduler::Make(WaiterList& list, CancellationToken token, Task<void>& task) {
  if (token.IsCancellationRequested()) {
    task = Tasks::FromCanceled();
    return nullptr;
  }
  auto waiter = std::make_shared<Waiter>();
  waiter->state = Detail::MakeState<void>();
  waiter->producer = Detail::ProducerRef<void>(waiter->state);
  task = Task<void>(waiter->state);
  if (token.CanBeCanceled()) {
    std::weak_ptr<Waiter> weak = waiter;
    waiter->registration = token.Register([weak] {
      if (auto w = weak.lock()) w->Cancel();
    });
  }
  list.push_back(waiter);
  return waiter;
}

Task<void> Scheduler::Delay(double seconds, TimeDomain domain, CancellationToken token) {
  Task<void> task;
  if (auto waiter = Make(delays_, std::move(token), task)) {
    waiter->created = frame_;
    waiter->remaining = seconds;
    waiter->domain = domain;
  }
  return task;
}

Task<void> Scheduler::NextFrame(CancellationToken token) {
  Task<void> task;
  if (auto waiter = Make(nextFrame_, std::move(token), task)) waiter->created = frame_;
  return task;
}

Task<void> Scheduler::WaitUntil(std::function<bool()> predicate, CancellationToken token) {
  if (token.IsCancellationRequested()) return Tasks::FromCanceled();
  if (predicate()) return Tasks::CompletedTask();
  Task<void> task;
  if (auto waiter = Make(polls_, std::move(token), task)) {
    waiter->created = frame_;
    waiter->predicate = std::move(predicate);
  }
  return task;
}

Task<void> Scheduler::WaitForFixedUpdate(CancellationToken token) {
  Task<void> task;
  if (auto waiter = Make(fixed_, std::move(token), task)) waiter->created = fixedStep_;
  return task;
}

Task<void> Scheduler::WaitForEndOfFrame(CancellationToken token) {
  Task<void> task;
  if (auto waiter = Make(endOfFrame_, std::move(token), task)) waiter->created = endOfFramePass_;
  return task;
}

template <class Ready>
void Scheduler::Run(WaiterList& list, int64_t now, Ready&& ready) {
  // Continuations may add waits to this list while it runs; those wait for a later pass.
  WaiterList current = std::move(list);
  list.clear();
  WaiterList kept;
  for (auto& waiter : current) {
    if (waiter->finished) continue;
    if (waiter->created >= now) {
      kept.push_back(waiter);
      continue;
    }
    bool isReady = false;
    try {
      isReady = ready(*waiter);
    } catch (...) {
      waiter->Fail(std::current_exception());
      continue;
    }
    if (isReady) {
      waiter->Complete();
    } else {
      kept.push_back(waiter);
    }
  }
  if (!list.empty()) {
    kept.insert(kept.end(), list.begin(), list.end());
  }
  list = std::move(kept);
}

void Scheduler::RunFixedStep() {
  ++fixedStep_;
  Run(fixed_, fixedStep_, [](Waiter&) { return true; });
}

void Scheduler::RunUpdate(double scaledDelta, double unscaledDelta, double realDelta) {
  Run(nextFrame_, frame_, [](Waiter&) { return true; });
  Run(delays_, frame_, [&](Waiter& w) {
    switch (w.domain) {
      case TimeDomain::Scaled: w.remaining -= scaledDelta; break;
      case TimeDomain::Unscaled: w.remaining -= unscaledDelta; break;
      case TimeDomain::Realtime: w.remaining -= realDelta; break;
    }
    return w.remaining <= kDelayTolerance;
  });
  Run(polls_, frame_, [](Waiter& w) { return w.predicate(); });
}

void Scheduler::RunEndOfFrame() {
  ++endOfFramePass_;
  Run(endOfFrame_, endOfFramePass_, [](Waiter&) { return true; });
}

size_t Scheduler::PendingCount() const {
  size_t count = 0;
  for (const WaiterList* list : {&nextFrame_, &delays_, &polls_, &fixed_, &endOfFrame_})
    for (auto& w : *list)
      if (!w->finished) ++count;
  return count;
}

}  // namespace Engine
