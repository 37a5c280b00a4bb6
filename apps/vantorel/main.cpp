/*
 * Parses the arguments after the program name, then exits with 2 for a bad command line, 0 for
 * help, or whatever the game's run returns.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "apps/vantorel/GameHost.hpp"
#include "apps/vantorel/Options.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = Vantorel::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "vantorel: %s\n%s", error.c_str(), Vantorel::kUsage);
    return 2;
  }
  if (options->help) {
    std::fputs(Vantorel::kUsage, stdout);
    return 0;
  }
  return Vantorel::RunGame(*options);
}
