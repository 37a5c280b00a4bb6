#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "battle/stats/FuncModifier.hpp"
#include "battle/stats/IModifier.hpp"
#include "battle/stats/IOperator.hpp"
#include "battle/stats/IReadOnlyValue.hpp"
#include "battle/stats/IValue.hpp"
#include "battle/stats/NumericalModifier.hpp"
#include "battle/stats/ReadOnlyValue.hpp"
#include "battle/stats/detail/Operators.hpp"
#include "platform/async/Async.hpp"
#include "platform/async/Task.hpp"

namespace Mirefield::RolePlay::Attributes {

namespace Detail {
template <class V>
concept ObservableNumber = requires { typename V::ValueType; } &&
                           std::is_base_of_v<IReadOnlyValue<typename V::ValueType>, V>;
template <class V>
concept WritableNumber = ObservableNumber<V> && std::is_base_of_v<IValue<typename V::ValueType>, V>;
template <class V>
concept ReadOnlyNumber = ObservableNumber<V> && !WritableNumber<V>;
template <class M>
concept ModifierOfNumbers = requires { typename M::ValueType; } &&
                            std::is_base_of_v<IModifier<typename M::ValueType>, M>;
}  // namespace Detail

// Factories of modifiers and the timed switching of a modifier.
//
// Each arithmetic factory takes its operand as a plain number (held in a new ReadOnlyValue), as
// an observable read-only value or as a writable value. An observable operand is read afresh at
// every fold, and its changes are passed on as "context".
class Modifier {
 public:
  Modifier() = delete;

  template <class T>
  using ReadOnlyOperandModifier = NumericalModifier<IReadOnlyValue<T>, T>;
  template <class T>
  using WritableOperandModifier = NumericalModifier<IValue<T>, T>;
  using Name = std::optional<std::string>;

  // Running number + operand.
  template <class T>
    requires std::is_arithmetic_v<T>
  static std::shared_ptr<ReadOnlyOperandModifier<T>> Plus(T v, Name name = std::nullopt) {
    return Make<IReadOnlyValue<T>, T>(u'+', Constant(v), std::move(name));
  }
  template <Detail::ReadOnlyNumber V>
  static auto Plus(std::shared_ptr<V> v, Name name = std::nullopt) {
    return Make<IReadOnlyValue<typename V::ValueType>>(u'+', std::move(v), std::move(name));
  }
  template <Detail::WritableNumber V>
  static auto Plus(std::shared_ptr<V> v, Name name = std::nullopt) {
    return Make<IValue<typename V::ValueType>>(u'+', std::move(v), std::move(name));
  }

  // Running number - operand.
  template <class T>
    requires std::is_arithmetic_v<T>
  static std::shared_ptr<ReadOnlyOperandModifier<T>> Minus(T v, Name name = std::nullopt) {
    return Make<IReadOnlyValue<T>, T>(u'-', Constant(v), std::move(name));
  }
  template <Detail::ReadOnlyNumber V>
  static auto Minus(std::shared_ptr<V> v, Name name = std::nullopt) {
    return Make<IReadOnlyValue<typename V::ValueType>>(u'-', std::move(v), std::move(name));
  }
  template <Detail::WritableNumber V>
  static auto Minus(std::shared_ptr<V> v, Name name = std::nullopt) {
    return Make<IValue<typename V::ValueType>>(u'-', std::move(v), std::move(name));
  }

  // Running number × operand.
  template <class T>
    requires std::is_arithmetic_v<T>
  static std::shared_ptr<ReadOnlyOperandModifier<T>> Times(T v, Name name = std::nullopt) {
    return Make<IReadOnlyValue<T>, T>(u'*', Constant(v), std::move(name));
  }
  template <Detail::ReadOnlyNumber V>
  static auto Times(std::shared_ptr<V> v, Name name = std::nullopt) {
    return Make<IReadOnlyValue<typename V::ValueType>>(u'*', std::move(v), std::move(name));
  }
  template <Detail::WritableNumber V>
  static auto Times(std::shared_ptr<V> v, Name name = std::nullopt) {
    return Make<IValue<typename V::ValueType>>(u'*', std::move(v), std::move(name));
  }

  // Running number / operand (integers: truncated, and 0 for a zero operand).
  template <class T>
    requires std::is_arithmetic_v<T>
  static std::shared_ptr<ReadOnlyOperandModifier<T>> Divide(T v, Name name = std::nullopt) {
    return Make<IReadOnlyValue<T>, T>(u'/', Constant(v), std::move(name));
  }
  template <Detail::ReadOnlyNumber V>
  static auto Divide(std::shared_ptr<V> v, Name name = std::nullopt) {
    return Make<IReadOnlyValue<typename V::ValueType>>(u'/', std::move(v), std::move(name));
  }
  template <Detail::WritableNumber V>
  static auto Divide(std::shared_ptr<V> v, Name name = std::nullopt) {
    return Make<IValue<typename V::ValueType>>(u'/', std::move(v), std::move(name));
  }

  // The operand, whatever the running number was.
  template <class T>
    requires std::is_arithmetic_v<T>
  static std::shared_ptr<ReadOnlyOperandModifier<T>> Substitute(T v, Name name = std::nullopt) {
    return Make<IReadOnlyValue<T>, T>(u'=', Constant(v), std::move(name));
  }
  template <Detail::ReadOnlyNumber V>
  static auto Substitute(std::shared_ptr<V> v, Name name = std::nullopt) {
    return Make<IReadOnlyValue<typename V::ValueType>>(u'=', std::move(v), std::move(name));
  }
  template <Detail::WritableNumber V>
  static auto Substitute(std::shared_ptr<V> v, Name name = std::nullopt) {
    return Make<IValue<typename V::ValueType>>(u'=', std::move(v), std::move(name));
  }

  // A modifier given by a function of the running number; funcExpression is its text.
  template <class T, class F>
  static std::shared_ptr<FuncModifier<T>> FromFunc(F func, Name funcExpression = std::nullopt) {
    return std::make_shared<FuncModifier<T>>(std::function<T(T)>(std::move(func)), std::move(funcExpression));
  }

  // The same, handing back through callOnChange a notifier that makes the modifier raise
  // "context" (for a function that reads something that changes). The notifier does nothing
  // once the modifier is gone.
  template <class T, class F>
  static std::shared_ptr<FuncModifier<T>> FromFunc(F func, const std::function<void(std::function<void()>)>& callOnChange,
                                                   Name funcExpression = std::nullopt) {
    auto modifier = FromFunc<T>(std::move(func), std::move(funcExpression));
    if (callOnChange) {
      std::weak_ptr<FuncModifier<T>> weak = modifier;
      callOnChange([weak] {
        if (auto self = weak.lock()) self->NotifyContextChanged();
      });
    }
    return modifier;
  }

  // After timeSpan of scaled game time, sets the modifier's `enabled`. Returns at once; the
  // switch cannot be withdrawn and happens whether or not the modifier is still in a list. The
  // pending switch keeps the modifier alive. Needs a running frame loop.
  template <Detail::ModifierOfNumbers M>
  static void SetActiveAfter(std::shared_ptr<M> modifier, std::chrono::milliseconds timeSpan, bool setActiveAfter) {
    using T = typename M::ValueType;
    std::function<void(std::shared_ptr<IModifier<T>>)> callback = [setActiveAfter](std::shared_ptr<IModifier<T>> m) {
      if (m) m->SetEnabled(setActiveAfter);
    };
    CallDelayed<T>(timeSpan, std::shared_ptr<IModifier<T>>(std::move(modifier)), std::move(callback)).Forget();
  }
  template <Detail::ModifierOfNumbers M>
  static void DisableAfter(std::shared_ptr<M> modifier, std::chrono::milliseconds timeSpan) {
    SetActiveAfter(std::move(modifier), timeSpan, false);
  }
  template <Detail::ModifierOfNumbers M>
  static void EnableAfter(std::shared_ptr<M> modifier, std::chrono::milliseconds timeSpan) {
    SetActiveAfter(std::move(modifier), timeSpan, true);
  }

  // Waits timeSpan of scaled game time on the frame loop (no cancellation), then calls the
  // callback with the modifier.
  template <class T>
  static Engine::Task<void> CallDelayed(std::chrono::milliseconds timeSpan, std::shared_ptr<IModifier<T>> modifier,
                                        std::function<void(std::shared_ptr<IModifier<T>>)> callback) {
    co_await Engine::Async::DelaySeconds(static_cast<double>(timeSpan.count()) / 1000.0);
    callback(modifier);
  }

  // The arithmetic of T; a type other than int32_t, float and double throws
  // NotImplementedException "No IOperator<T> implementation for type {0}.".
  template <class T>
  static const IOperator<T>& GetOp() {
    return Detail::Operator<T>();
  }

 private:
  template <class T>
  static std::shared_ptr<IReadOnlyValue<T>> Constant(T v) {
    return std::make_shared<ReadOnlyValue<T>>(v);
  }

  template <class S, class T = typename S::ValueType, class V>
  static std::shared_ptr<NumericalModifier<S, T>> Make(char16_t symbol, std::shared_ptr<V> context, Name name) {
    auto modifier = std::make_shared<NumericalModifier<S, T>>(std::shared_ptr<S>(std::move(context)), std::move(name));
    modifier->SetSymbol(symbol);
    return modifier;
  }
};

}  // namespace Mirefield::RolePlay::Attributes
