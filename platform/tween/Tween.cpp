/*
 * Runs each tween as a coroutine over a shared State. Run creates the state and starts Drive,
 * which wakes every frame, adds the frame's delta to elapsed and calls Step until the phase is no
 * longer Running. Handles and the coroutine share ownership of the state, so dropping the handles
 * leaves the tween going. Setters and callbacks may call back into the tween, which is why the
 * phase is checked again after them.
 */
#include "platform/tween/Tween.hpp"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/async/Async.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/loop/FrameLoop.hpp"

namespace Engine {

namespace {

// The same slack as the scheduler's delays, so that 30 frames of 1/60 s make 0.5 s.
constexpr double kTimeTolerance = 1e-7;

// Without a current loop the delta is 0, so elapsed stands still.
double DeltaIn(TimeDomain domain) {
  const FrameLoop* loop = FrameLoop::Current();
  if (!loop) return 0.0;
  const TimeState& time = loop->GetTime();
  switch (domain) {
    case TimeDomain::Scaled:
      return time.deltaTime;
    case TimeDomain::Unscaled:
      return time.unscaledDeltaTime;
    case TimeDomain::Realtime:
      return time.realDeltaTime;
  }
  return 0.0;
}

void RequireSeconds(double seconds, const char* what) {
  if (!std::isfinite(seconds) || seconds < 0.0) {
    throw std::invalid_argument(std::string("Tween: ") + what + " " + std::to_string(seconds) +
                                " must be finite and not negative");
  }
}

}  // namespace

// The phase leaves Running once, through Stop or Finish, and never returns to it. That keeps
// onComplete to a single call. completion exists only after someone has asked to await the tween.
struct Tween::State {
  enum class Phase { Running, Completed, Stopped };

  double duration = 0.0;
  double delay = 0.0;
  Ease ease = kDefaultEase;
  TimeDomain domain = TimeDomain::Scaled;
  Apply apply;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  bool hasTarget = false;
  Ref<Object> target;
  double elapsed = 0.0;
  Phase phase = Phase::Running;
  CancellationTokenSource driver;
  std::optional<TaskCompletionSource<void>> completion;

  // hasTarget tells a tween that never had a target from one whose target is gone; the reference
  // alone is empty in both cases.
  bool TargetLost() const { return hasTarget && !target; }

  // Ends the tween without reaching its end: the driver's wait is dropped, awaiters cancelled.
  void Stop() {
    if (phase != Phase::Running) return;
    // Set before the calls below, so that code they resume already sees the tween as ended.
    phase = Phase::Stopped;
    driver.Cancel();
    if (completion) completion->TrySetCanceled();
  }

  // Applies the value at the current elapsed time; finishes when the end is reached.
  void Step() {
    if (elapsed + kTimeTolerance < delay) return;
    const double active = elapsed - delay;
    // Testing the duration first also keeps the division below from dividing by zero. With delay
    // 0.1 and duration 0.5, elapsed 0.35 gives linear 0.5, which OutQuad turns into 0.75. At the
    // end linear is exactly 1, whatever the last delta overshot.
    const bool ended = duration <= 0.0 || active + kTimeTolerance >= duration;
    const float linear = ended ? 1.0f : static_cast<float>(active / duration);
    apply(EaseValue(ease, linear));
    // A callback may have killed or completed the tween from inside the step.
    if (phase != Phase::Running) return;
    if (onUpdate) onUpdate();
    if (phase != Phase::Running) return;
    if (ended) Finish();
  }

  void Finish() {
    phase = Phase::Completed;
    // When Complete() ends the tween, Drive is still waiting for a frame; this releases it.
    driver.Cancel();
    // Awaiters resume even when OnComplete throws; its error goes on to the caller or the log.
    try {
      if (onComplete) onComplete();
    } catch (...) {
      ResolveCompletion();
      throw;
    }
    ResolveCompletion();
  }

  void ResolveCompletion() {
    // onComplete may itself call AwaitCompletion, which finds the phase Completed and sets the
    // result at once, so it must not be set twice.
    if (completion && !completion->IsCompleted()) completion->SetResult();
  }
};

Tween Tween::Run(double duration, Apply apply) {
  RequireSeconds(duration, "duration");
  if (!apply) throw std::invalid_argument("Tween: a tween needs a setter");
  Async::RequireScheduler();
  Tween tween;
  tween.state_ = std::make_shared<State>();
  tween.state_->duration = duration;
  tween.state_->apply = std::move(apply);
  // Drive waits for a frame before its first step, so settings chained onto the returned handle
  // are in place by then.
  Drive(tween.state_).Forget();
  return tween;
}

Task<void> Tween::Drive(std::shared_ptr<State> state) {
  const CancellationToken token = state->driver.Token();
  try {
    while (state->phase == State::Phase::Running) {
      co_await Async::NextFrame(token);
      // The tween may have been killed or completed during the wait, and then must not step again.
      if (state->phase != State::Phase::Running) break;
      if (state->TargetLost()) {
        state->Stop();
        break;
      }
      state->elapsed += DeltaIn(state->domain);
      state->Step();
    }
  } catch (const OperationCanceledException&) {
    // Killed or completed from outside while waiting for the next frame.
  } catch (...) {
    // A failing setter or callback ends the tween; its error goes to the engine log.
    state->Stop();
    throw;
  }
}

Tween::State& Tween::Require() const {
  if (!state_) throw std::logic_error("Tween: the handle holds no tween");
  return *state_;
}

Tween& Tween::SetDelay(double seconds) {
  RequireSeconds(seconds, "delay");
  Require().delay = seconds;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  Require().ease = ease;
  return *this;
}

Tween& Tween::SetTimeDomain(TimeDomain domain) {
  Require().domain = domain;
  return *this;
}

Tween& Tween::SetTarget(Ref<Object> target) {
  State& state = Require();
  state.hasTarget = true;
  state.target = std::move(target);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  Require().onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  Require().onComplete = std::move(callback);
  return *this;
}

void Tween::Kill() {
  if (state_) state_->Stop();
}

void Tween::Complete() {
  if (!state_ || state_->phase != State::Phase::Running) return;
  if (state_->TargetLost()) {
    state_->Stop();
    return;
  }
  // Step now sees the end as reached, with its tolerance absorbing any rounding in the sum. When
  // called from onUpdate, this nested Step finishes the tween and the outer one returns at its
  // phase check.
  state_->elapsed = state_->delay + state_->duration;
  state_->Step();
}

bool Tween::IsActive() const { return state_ && state_->phase == State::Phase::Running; }

bool Tween::IsComplete() const { return state_ && state_->phase == State::Phase::Completed; }

double Tween::Elapsed() const { return state_ ? state_->elapsed : 0.0; }

// The completion source is made on the first call and shared by later ones. If the tween has
// already ended, the task is settled at once from the phase.
Task<void> Tween::AwaitCompletion() const {
  State& state = Require();
  if (!state.completion) {
    state.completion.emplace();
    if (state.phase == State::Phase::Completed) state.completion->SetResult();
    if (state.phase == State::Phase::Stopped) state.completion->SetCanceled();
  }
  return state.completion->GetTask();
}

}  // namespace Engine
