#pragma once

#include <memory>

#include "platform/os/IProcessLauncher.hpp"

namespace Engine {

// Real child processes. Each child is waited for on a small thread of its own as soon as it
// starts, so one that ends is reaped at once (no zombie is left behind) and the caller's frame
// never waits for it.
class SystemProcessLauncher : public IProcessLauncher {
 public:
  SystemProcessLauncher();

  std::optional<ProcessId> Launch(const std::string& program, const std::vector<std::string>& arguments) override;
  size_t RunningCount() const override;

  static SystemProcessLauncher& Instance();

 private:
  struct Children;
  // Shared with the waiting threads, which may outlive the launcher.
  std::shared_ptr<Children> children_;
};

}  // namespace Engine
