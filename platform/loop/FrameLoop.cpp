#include "platform/loop/FrameLoop.hpp"

#include <algorithm>

#include "platform/log/Log.hpp"
#include "platform/loop/FixedStepAccumulator.hpp"

namespace Engine {
namespace {
// The loops alive on this thread, the newest last: the current one is the newest still alive.
// Loops may end in any order (a test replaces its host by a new one), so a loop that ends removes
// itself wherever it stands rather than handing "current" back to whichever loop came before it,
// which may already be gone.
thread_local std::vector<FrameLoop*> alive;
}

FrameLoop::FrameLoop(IClock& realClock) : clock_(realClock) {
  startReal_ = lastReal_ = clock_.Now();
  alive.push_back(this);
}

FrameLoop::~FrameLoop() {
  NotifyQuitting();
  std::erase(alive, this);
}

FrameLoop* FrameLoop::Current() { return alive.empty() ? nullptr : alive.back(); }

HookId FrameLoop::AddHook(FramePhase phase, std::function<void()> hook) {
  HookId id = nextHookId_++;
  hooks_.push_back(Hook{id, phase, std::move(hook)});
  return id;
}

void FrameLoop::RemoveHook(HookId id) {
  std::erase_if(hooks_, [&](const Hook& h) { return h.id == id; });
}

void FrameLoop::RunHooks(FramePhase phase) {
  // Hooks may add or remove hooks while running; run over the ones present now.
  std::vector<HookId> ids;
  for (auto& hook : hooks_)
    if (hook.phase == phase) ids.push_back(hook.id);
  for (HookId id : ids) {
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [&](const Hook& h) { return h.id == id; });
    if (it == hooks_.end()) continue;
    auto run = it->run;  // copy: the hook may remove itself
    // One failing system must not take the frame, or the hooks after it, down with it.
    try {
      run();
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
}

void FrameLoop::Step(double unscaledDeltaSeconds) {
  double now = clock_.Now();
  time_.realDeltaTime = std::max(0.0, now - lastReal_);
  lastReal_ = now;
  time_.realtimeSinceStartup = now - startReal_;

  ++time_.frameCount;
  scheduler_.BeginFrame(time_.frameCount);

  double unscaled = std::max(0.0, unscaledDeltaSeconds);
  double scaled = std::min(unscaled * time_.timeScale, time_.maximumDeltaTime);
  double frameStartTime = time_.time;

  // 1. Work posted by other threads.
  mainThreadQueue_.Drain();
  // 2. Input.
  RunHooks(FramePhase::Input);

  // 3. Fixed steps, in scaled time.
  if (time_.timeScale > 0.0) {
    FixedStepPlan plan = PlanFixedSteps(fixedAccumulator_, scaled, time_.fixedDeltaTime);
    fixedAccumulator_ = plan.accumulator;
    for (int i = 0; i < plan.steps; ++i) {
      time_.inFixedStep = true;
      time_.fixedTime += time_.fixedDeltaTime;
      RunHooks(FramePhase::FixedUpdate);
      scheduler_.RunFixedStep();
      time_.inFixedStep = false;
    }
  }

  // 4. Update, then the update-phase awaiters.
  time_.deltaTime = scaled;
  time_.unscaledDeltaTime = unscaled;
  time_.time = frameStartTime + scaled;
  time_.unscaledTime += unscaled;
  RunHooks(FramePhase::Update);
  scheduler_.RunUpdate(scaled, unscaled, time_.realDeltaTime);

  // 5-8.
  RunHooks(FramePhase::LateUpdate);
  RunHooks(FramePhase::Render);
  scheduler_.RunEndOfFrame();
  RunHooks(FramePhase::Destroy);
}

void FrameLoop::NotifyQuitting() {
  if (quitNotified_) return;
  quitNotified_ = true;
  onQuitting_.Invoke();
  quitSource_.Cancel();
}

}  // namespace Engine
