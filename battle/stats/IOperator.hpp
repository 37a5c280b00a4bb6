#pragma once

namespace Mirefield::RolePlay::Attributes {

// The arithmetic of one number type. Implementations hold no state.
template <class T>
class IOperator {
 public:
  virtual ~IOperator() = default;

  // Converts a number of another of the supported types; every one of them is exact as a
  // double, so one conversion from double serves them all.
  virtual T Create(double other) const = 0;
  virtual T Sum(T a, T b) const = 0;
  virtual T Times(T a, T b) const = 0;
  virtual T Divide(T a, T b) const = 0;
  virtual T Negate(T a) const = 0;
  virtual T Max(T a, T b) const = 0;
  virtual T Min(T a, T b) const = 0;
  virtual T zero() const = 0;
  virtual T one() const = 0;
};

}  // namespace Mirefield::RolePlay::Attributes
