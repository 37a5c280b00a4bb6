#pragma once

#include <string>
#include <vector>

namespace Vantorel::Testing::Persistence {

struct ProgramResult {
  int exitCode = -1;
  std::string output;  // what it wrote to standard output
};

// Runs a program found on the PATH with the given arguments (no shell) and waits for it.
ProgramResult RunProgram(const std::vector<std::string>& arguments);

}  // namespace Vantorel::Testing::Persistence
