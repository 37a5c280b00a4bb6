/*
 * Picks the arithmetic object for a number type at compile time, through specialisations of one
 * template, and hands out a single shared instance of it.
 */
#pragma once

#include <cstdint>

#include "battle/stats/IOperator.hpp"
#include "battle/stats/NotImplementedException.hpp"
#include "battle/stats/OpDouble.hpp"
#include "battle/stats/OpFloat.hpp"
#include "battle/stats/OpInt.hpp"
#include "battle/stats/detail/TypeName.hpp"

namespace Mirefield::RolePlay::Attributes::Detail {

// The operator set of each supported type, as its final class so that calls on it inline.
template <class T>
struct OperatorOf {
  using Type = IOperator<T>;
  // An unsupported type still compiles; it fails with this exception when its operators are first
  // asked for.
  static const Type& Get() {
    throw NotImplementedException("No IOperator<T> implementation for type " + TypeName<T>() + ".");
  }
};

template <class Op>
struct FixedOperator {
  using Type = Op;
  static const Type& Get() {
    // Built on the first call and kept until the program exits, so callers may hold the reference.
    static const Op op;
    return op;
  }
};

template <>
struct OperatorOf<int32_t> : FixedOperator<OpInt> {};
template <>
struct OperatorOf<float> : FixedOperator<OpFloat> {};
template <>
struct OperatorOf<double> : FixedOperator<OpDouble> {};

template <class T>
const typename OperatorOf<T>::Type& Operator() {
  return OperatorOf<T>::Get();
}

}  // namespace Mirefield::RolePlay::Attributes::Detail
