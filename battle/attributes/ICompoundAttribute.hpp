#pragma once

namespace Vantorel::Core::Attributes {

// An attribute with a current value kept between a floor and a maximum taken from another
// attribute.
class ICompoundAttribute {
 public:
  virtual ~ICompoundAttribute() = default;

  virtual float GetCurrentValue() const = 0;
  virtual float GetMaxValue() const = 0;
  virtual void ModifyCurrentValue(float valueChange) = 0;
};

}  // namespace Vantorel::Core::Attributes
