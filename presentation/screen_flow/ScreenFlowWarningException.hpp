#pragma once

#include <stdexcept>
#include <string>

namespace BrannicGames::ScreenFlow {

// A refused screen-flow request (a push while in transition, an unknown name); the text is the
// one written to the log.
class ScreenFlowWarningException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace BrannicGames::ScreenFlow
