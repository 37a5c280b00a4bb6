#include "battle/attributes/AttributeChangeResult.hpp"

#include <cstdio>

namespace Vantorel::Core::Attributes {
namespace {

// Two decimals, as battle logs show attribute numbers.
std::string Fixed2(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), "%.2f", static_cast<double>(value));
  return buffer;
}

}  // namespace

std::string AttributeChangeResult::ToString() const {
  return "Attribute: " + Attributes::ToString(AttributeType) + " | Current Value: " + Fixed2(CurrentValue) +
         " | Value Change: " + Fixed2(ValueChange);
}

}  // namespace Vantorel::Core::Attributes
