#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "battle/stats/ActionDisposable.hpp"
#include "battle/stats/CastingModifier.hpp"
#include "battle/stats/DerivedReadOnlyValue.hpp"
#include "battle/stats/DerivedValue.hpp"
#include "battle/stats/INotifyPropertyChanged.hpp"
#include "battle/stats/IRoutineHost.hpp"
#include "battle/stats/IValue.hpp"
#include "battle/stats/Modifier.hpp"
#include "battle/stats/Routine.hpp"
#include "battle/stats/Value.hpp"
#include "battle/stats/detail/ScopedSubscription.hpp"
#include "platform/async/Async.hpp"
#include "platform/loop/Time.hpp"

namespace Mirefield::RolePlay::Attributes {

namespace Detail {

// Moves v to the target over `duration` seconds of scaled game time, writing once per frame
// (or per period) and exactly the target at the end.
inline Engine::Task<void> LerpToRoutine(std::shared_ptr<IValue<float>> v, float targetValue, float duration,
                                        std::optional<float> period, Engine::CancellationToken token) {
  // Nothing to glide over: go straight to the target rather than divide by zero.
  if (!(duration > 0.0f)) {
    v->SetValue(targetValue);
    co_return;
  }
  const float start = v->value();
  const float startTime = Engine::Time::time();
  float t = 0.0f;
  while (t <= 1.0f) {
    t = (Engine::Time::time() - startTime) / duration;
    v->SetValue(start + std::clamp(t, 0.0f, 1.0f) * (targetValue - start));
    if (period) {
      co_await Engine::Async::DelaySeconds(*period, Engine::TimeDomain::Scaled, token);
    } else {
      co_await Engine::Async::NextFrame(token);
    }
  }
  v->SetValue(targetValue);
}

// The value LerpOnChange hands out: it follows its source for as long as it exists.
class FollowingValue final : public Value<float> {
 public:
  using Value<float>::Value;
  void Follow(std::unique_ptr<ScopedSubscription<IReadOnlyValue<float>>> link) { link_ = std::move(link); }

 private:
  std::unique_ptr<ScopedSubscription<IReadOnlyValue<float>>> link_;
};

}  // namespace Detail

// Operators that derive observable values from others, and change listening.
class ValueExtensions {
 public:
  ValueExtensions() = delete;

  // From now on, every notification of v (whatever its name) calls action(*v). The handle's
  // Dispose removes exactly this listener; dropping the handle keeps it for v's lifetime.
  template <class V, class F>
    requires std::is_base_of_v<INotifyPropertyChanged, V>
  static ActionDisposable OnChange(const std::shared_ptr<V>& v, F action) {
    if (!v) throw std::invalid_argument("Cannot listen to a missing value");
    V* source = v.get();
    Engine::Subscription subscription = v->PropertyChanged().Add(
        [source, action = std::move(action)](INotifyPropertyChanged*, std::string_view) mutable { action(*source); });
    std::weak_ptr<V> weak = v;
    return ActionDisposable([weak, subscription] {
      if (auto alive = weak.lock()) alive->PropertyChanged().Remove(subscription);
    });
  }

  // A read-only value reading func(v.value) afresh each time; raises "value" whenever v notifies.
  template <class V, class F>
    requires Detail::ObservableNumber<V>
  static auto Select(std::shared_ptr<V> v, F func) {
    using T = typename V::ValueType;
    using U = std::invoke_result_t<F&, T>;
    auto notify = std::make_shared<std::function<void()>>();
    auto link = std::make_shared<Detail::ScopedSubscription<V>>(Required(std::move(v)), Relay(notify));
    return std::shared_ptr<IReadOnlyValue<U>>(DerivedReadOnlyValue<U>::Create(
        [link, func = std::move(func)]() mutable { return func(link->Get()->value()); }, Slot(notify)));
  }

  // A read-only value reading func(v.value, w.value); raises "value" when either notifies.
  template <class V, class W, class F>
    requires Detail::ObservableNumber<V> && Detail::ObservableNumber<W>
  static auto Zip(std::shared_ptr<V> v, std::shared_ptr<W> w, F func) {
    using U = std::invoke_result_t<F&, typename V::ValueType, typename W::ValueType>;
    auto notify = std::make_shared<std::function<void()>>();
    auto first = std::make_shared<Detail::ScopedSubscription<V>>(Required(std::move(v)), Relay(notify));
    auto second = std::make_shared<Detail::ScopedSubscription<W>>(Required(std::move(w)), Relay(notify));
    return std::shared_ptr<IReadOnlyValue<U>>(DerivedReadOnlyValue<U>::Create(
        [first, second, func = std::move(func)]() mutable {
          return func(first->Get()->value(), second->Get()->value());
        },
        Slot(notify)));
  }

  // A writable value: reading gives get(v.value), writing x calls set(v, x); raises "value"
  // whenever v notifies.
  template <class V, class Get, class Set>
    requires Detail::WritableNumber<V>
  static auto Select(std::shared_ptr<V> v, Get get, Set set) {
    using T = typename V::ValueType;
    using U = std::invoke_result_t<Get&, T>;
    auto notify = std::make_shared<std::function<void()>>();
    auto link = std::make_shared<Detail::ScopedSubscription<V>>(Required(std::move(v)), Relay(notify));
    return std::shared_ptr<IValue<U>>(DerivedValue<U>::Create(
        [link, get = std::move(get)]() mutable { return get(link->Get()->value()); },
        [link, set = std::move(set)](U x) mutable { set(*link->Get(), x); }, Slot(notify)));
  }

  // Applies a modifier of another number type to numbers of type T.
  template <class T, class M>
    requires Detail::ModifierOfNumbers<M>
  static std::shared_ptr<CastingModifier<typename M::ValueType, T>> Cast(std::shared_ptr<M> m) {
    using S = typename M::ValueType;
    return std::make_shared<CastingModifier<S, T>>(std::shared_ptr<IModifier<S>>(std::move(m)));
  }

  // A routine that moves v to targetValue over `duration` seconds of scaled game time,
  // resuming every frame or, with a period, every `period` seconds. It does nothing until a
  // host runs it.
  static Routine LerpTo(std::shared_ptr<IValue<float>> v, float targetValue, float duration,
                        std::optional<float> period = std::nullopt) {
    if (!v) throw std::invalid_argument("Cannot interpolate a missing value");
    return Routine([v = std::move(v), targetValue, duration, period](Engine::CancellationToken token) {
      return Detail::LerpToRoutine(v, targetValue, duration, period, std::move(token));
    });
  }

  // A new value that starts at v's number and, on every notification of v, glides towards v's
  // number of that moment through a new LerpTo run by the component. Earlier glides are not
  // stopped, so several may move it at once. Nothing starts once the component is gone.
  static std::shared_ptr<IReadOnlyValue<float>> LerpOnChange(std::shared_ptr<IReadOnlyValue<float>> v,
                                                             std::weak_ptr<IRoutineHost> component, float duration,
                                                             std::optional<float> period = std::nullopt) {
    if (!v) throw std::invalid_argument("Cannot follow a missing value");
    auto follower = std::make_shared<Detail::FollowingValue>(v->value());
    std::weak_ptr<Detail::FollowingValue> weakFollower = follower;
    IReadOnlyValue<float>* source = v.get();
    follower->Follow(std::make_unique<Detail::ScopedSubscription<IReadOnlyValue<float>>>(
        std::move(v), [weakFollower, component = std::move(component), source, duration, period] {
          auto target = weakFollower.lock();
          auto host = component.lock();
          if (!target || !host) return;
          host->StartRoutine(LerpTo(target, source->value(), duration, period));
        }));
    return follower;
  }

 private:
  template <class V>
  static std::shared_ptr<V> Required(std::shared_ptr<V> v) {
    if (!v) throw std::invalid_argument("Cannot derive a value from a missing value");
    return v;
  }
  static std::function<void()> Relay(const std::shared_ptr<std::function<void()>>& notify) {
    return [notify] {
      if (*notify) (*notify)();
    };
  }
  static std::function<void(std::function<void()>)> Slot(const std::shared_ptr<std::function<void()>>& notify) {
    return [notify](std::function<void()> notifier) { *notify = std::move(notifier); };
  }
};

}  // namespace Mirefield::RolePlay::Attributes
