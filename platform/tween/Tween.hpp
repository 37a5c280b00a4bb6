#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/async/Scheduler.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenValue.hpp"

namespace Engine {

// A value animated from one end to another over a duration, stepped by the running frame loop
// in the update phase (after Update, with the other update-phase waits).
//
//   Tween::To(Vector3::zero(), Vector3::one(), 0.5, [t](const Vector3& s) { t->SetLocalScale(s); })
//       .SetEase(Ease::OutBack).SetDelay(0.1).SetTarget(gameObject);
//
// A tween made during frame f counts the deltas of frames f+1, f+2, ... in its time domain
// (scaled game time by default: it holds at time scale 0; unscaled or real time go on). Its
// delay follows the engine's delay rule: the value starts to move in the first frame at which
// those deltas add up to the delay, and the tween completes, exactly on its end value, in the
// first frame at which they add up to delay + duration. Settings may be changed until the
// first frame has stepped it. Tween is a handle: copies control the same tween, and dropping
// every handle does not stop it.
class Tween {
 public:
  // Receives the eased progress: 0 at the start, 1 at the end, possibly beyond with OutBack.
  using Apply = std::function<void(float easedProgress)>;

  // An empty handle: neither active nor complete; Kill and Complete do nothing.
  Tween() = default;

  // Needs a running frame loop. duration < 0 or not finite: std::invalid_argument.
  static Tween Run(double duration, Apply apply);

  // float, double, Vector2, Vector3 or Color, handed to the setter every step.
  template <class T>
  static Tween To(T from, std::type_identity_t<T> to, double duration,
                  std::function<void(const std::type_identity_t<T>&)> setter) {
    return Run(duration, [from, to, setter = std::move(setter)](float progress) {
      setter(LerpUnclamped(from, to, progress));
    });
  }

  // From wherever the value stands when the tween starts to move (after its delay) to `to`:
  // for values that something else may move in the meantime.
  template <class T>
  static Tween FromCurrent(std::function<T()> getter, std::type_identity_t<T> to, double duration,
                           std::function<void(const std::type_identity_t<T>&)> setter) {
    return Run(duration, [getter = std::move(getter), to, setter = std::move(setter), from = std::optional<T>()](
                             float progress) mutable {
      if (!from) from = getter();
      setter(LerpUnclamped(*from, to, progress));
    });
  }

  // Seconds counted before the value starts to move. Negative or not finite: invalid_argument.
  Tween& SetDelay(double seconds);
  // OutQuad unless set, the usual default of tweening libraries, which screens rely on when
  // they name no ease.
  Tween& SetEase(Ease ease);
  Tween& SetTimeDomain(TimeDomain domain);
  Tween& SetUnscaled(bool unscaled = true) { return SetTimeDomain(unscaled ? TimeDomain::Unscaled : TimeDomain::Scaled); }
  // Once this object is destroyed the tween stops silently: no more steps, no callbacks, and
  // AwaitCompletion's task is cancelled.
  Tween& SetTarget(Ref<Object> target);
  // After each step's setter call, including the last.
  Tween& OnUpdate(std::function<void()> callback);
  // Once, when the tween reaches its end by time or by Complete().
  Tween& OnComplete(std::function<void()> callback);

  // Stops where it stands: no jump to the end, no OnComplete; AwaitCompletion is cancelled.
  void Kill();
  // Jumps to the end value now and completes (OnUpdate, then OnComplete), if still active.
  void Complete();

  bool IsActive() const;
  bool IsComplete() const;
  // Seconds counted since the start, the delay included.
  double Elapsed() const;

  // Completes when the tween completes; cancelled (OperationCanceledException) when it is
  // killed or its target is destroyed first.
  Task<void> AwaitCompletion() const;

  explicit operator bool() const { return static_cast<bool>(state_); }

 private:
  struct State;
  static Task<void> Drive(std::shared_ptr<State> state);
  State& Require() const;

  std::shared_ptr<State> state_;
};

}  // namespace Engine
