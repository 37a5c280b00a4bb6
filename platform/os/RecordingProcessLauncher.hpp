#pragma once

#include <string>
#include <vector>

#include "platform/os/IProcessLauncher.hpp"

namespace Engine {

// Starts nothing: it records what would have been started, so tests can check the program
// and its exact arguments. Every recorded child counts as ended at once.
class RecordingProcessLauncher : public IProcessLauncher {
 public:
  struct Launched {
    std::string program;
    std::vector<std::string> arguments;
  };

  std::optional<ProcessId> Launch(const std::string& program, const std::vector<std::string>& arguments) override {
    launched_.push_back(Launched{program, arguments});
    return static_cast<ProcessId>(launched_.size());
  }
  size_t RunningCount() const override { return 0; }

  const std::vector<Launched>& Launches() const { return launched_; }

 private:
  std::vector<Launched> launched_;
};

}  // namespace Engine
