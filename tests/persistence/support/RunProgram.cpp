/*
 * Starts a program with its standard output tied to a pipe, reads the pipe to its end and then
 * collects the exit status.
 */
#include "tests/persistence/support/RunProgram.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Vantorel::Testing::Persistence {

// Needs at least one argument, as the first names the program.
ProgramResult RunProgram(const std::vector<std::string>& arguments) {
  ProgramResult result;
  int fds[2];
  if (::pipe(fds) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv;
  // The pointers borrow from arguments, which outlives the spawn.
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (spawned == 0) {
    char buffer[4096];
    ssize_t count;
    while ((count = ::read(fds[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, static_cast<size_t>(count));
    // Waiting comes after the reading: a child blocked on a full pipe would never exit.
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A program ended by a signal gives -1, like one that never started.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  ::close(fds[0]);
  return result;
}

}  // namespace Vantorel::Testing::Persistence
