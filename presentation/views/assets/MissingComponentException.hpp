#pragma once

#include <stdexcept>

namespace Vantorel::View::Common {

// A template instance lacks the component its caller asked for.
class MissingComponentException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace Vantorel::View::Common
