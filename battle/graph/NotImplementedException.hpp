#pragma once

#include <stdexcept>
#include <string>

namespace Vantorel {

// Raised for a case the code deliberately does not handle (a field value of a kind the graph
// format has no stored form for).
class NotImplementedException : public std::logic_error {
 public:
  explicit NotImplementedException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Vantorel
