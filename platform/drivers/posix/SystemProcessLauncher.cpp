#include "platform/drivers/posix/SystemProcessLauncher.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

extern char** environ;

namespace Engine {

struct SystemProcessLauncher::Children {
  mutable std::mutex mutex;
  std::set<ProcessId> running;
  // Children whose waiting thread could not be started; polled without blocking instead.
  std::set<ProcessId> unwatched;

  void Ended(ProcessId pid) {
    std::lock_guard lock(mutex);
    running.erase(pid);
  }

  // Reaps the unwatched children that have ended, without waiting for the others.
  void PollUnwatched() {
    std::lock_guard lock(mutex);
    for (auto it = unwatched.begin(); it != unwatched.end();) {
      int status = 0;
      pid_t result = waitpid(*it, &status, WNOHANG);
      if (result == 0) {
        ++it;
        continue;
      }
      running.erase(*it);
      it = unwatched.erase(it);
    }
  }
};

namespace {

// Blocks this thread until the child ends and reaps it. ECHILD (already reaped, or SIGCHLD
// ignored) also means the child is gone.
void WaitForChild(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

SystemProcessLauncher::SystemProcessLauncher() : children_(std::make_shared<Children>()) {}

std::optional<ProcessId> SystemProcessLauncher::Launch(const std::string& program,
                                                       const std::vector<std::string>& arguments) {
  children_->PollUnwatched();
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 2);
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
  {
    std::lock_guard lock(children_->mutex);
    children_->running.insert(pid);
  }
  try {
    std::thread([children = children_, pid] {
      WaitForChild(pid);
      children->Ended(pid);
    }).detach();
  } catch (const std::system_error&) {
    std::lock_guard lock(children_->mutex);
    children_->unwatched.insert(pid);
  }
  return pid;
}

size_t SystemProcessLauncher::RunningCount() const {
  children_->PollUnwatched();
  std::lock_guard lock(children_->mutex);
  return children_->running.size();
}

SystemProcessLauncher& SystemProcessLauncher::Instance() {
  static SystemProcessLauncher launcher;
  return launcher;
}

IProcessLauncher& SystemProcessLauncherInstance() { return SystemProcessLauncher::Instance(); }

}  // namespace Engine
