#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/async/CancellationToken.hpp"
#include "platform/async/MainThreadQueue.hpp"
#include "platform/async/Scheduler.hpp"
#include "platform/events/Event.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/Time.hpp"

namespace Engine {

// Where systems plug into a frame. Hooks of one phase run in the order they were added.
enum class FramePhase {
  Input,        // pointer events and the back key
  FixedUpdate,  // once per fixed step, before the fixed-step awaiters
  Update,       // Start for new components, then Update; before the update-phase awaiters
  LateUpdate,
  Render,
  Destroy,      // deferred destruction, after the end-of-frame awaiters
};

using HookId = uint64_t;

// One thread's frame loop. Step(dt) runs one frame:
//  1. work posted by other threads; 2. input; 3. fixed steps from the scaled delta (at most
//  maximumDeltaTime of it, none at time scale 0), each FixedUpdate then fixed-step awaiters;
//  4. Update hooks, then next-frame yields, delays and WaitUntil polls; 5. LateUpdate;
//  6. rendering; 7. end-of-frame awaiters; 8. deferred destruction.
class FrameLoop {
 public:
  explicit FrameLoop(IClock& realClock);
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // The loop of this thread, or null.
  static FrameLoop* Current();

  void Step(double unscaledDeltaSeconds);

  TimeState& GetTime() { return time_; }
  const TimeState& GetTime() const { return time_; }
  Scheduler& GetScheduler() { return scheduler_; }
  MainThreadQueue& GetMainThreadQueue() { return mainThreadQueue_; }
  IClock& GetClock() { return clock_; }

  HookId AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(HookId id);

  // Quitting: a request, then (by the host, or the destructor) the quitting notification that
  // cancels the quit token, once.
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }
  void NotifyQuitting();
  bool HasQuit() const { return quitNotified_; }
  CancellationToken QuitToken() const { return quitSource_.Token(); }
  Event<>& OnQuitting() { return onQuitting_; }

 private:
  void RunHooks(FramePhase phase);

  struct Hook {
    HookId id;
    FramePhase phase;
    std::function<void()> run;
  };

  IClock& clock_;
  TimeState time_;
  Scheduler scheduler_;
  MainThreadQueue mainThreadQueue_;
  std::vector<Hook> hooks_;
  HookId nextHookId_ = 1;
  double startReal_ = 0.0;
  double lastReal_ = 0.0;
  double fixedAccumulator_ = 0.0;
  bool quitRequested_ = false;
  bool quitNotified_ = false;
  CancellationTokenSource quitSource_;
  Event<> onQuitting_;
};

}  // namespace Engine
