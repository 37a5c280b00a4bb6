#pragma once

#include <stdexcept>
#include <string>

namespace Mirefield::RolePlay::Attributes {

// Raised for an operation that a type does not offer (an unknown number type, an unknown
// modifier symbol, setting the base of a value that has none of its own).
class NotImplementedException : public std::logic_error {
 public:
  explicit NotImplementedException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Mirefield::RolePlay::Attributes
