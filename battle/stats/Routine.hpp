#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"

namespace Mirefield::RolePlay::Attributes {

// Work that resumes on the frame loop and has not started yet: it does nothing until a host
// runs it, and it stops when the host cancels the token it was run with.
class Routine {
 public:
  using Start = std::function<Engine::Task<void>(Engine::CancellationToken)>;

  Routine() = default;
  explicit Routine(Start start) : start_(std::move(start)) {}

  bool IsValid() const { return static_cast<bool>(start_); }

  // Starts the routine; it runs synchronously up to its first wait.
  Engine::Task<void> Run(Engine::CancellationToken token = {}) const {
    if (!start_) throw std::logic_error("This routine has nothing to run");
    return start_(std::move(token));
  }

 private:
  Start start_;
};

}  // namespace Mirefield::RolePlay::Attributes
