#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Vantorel {

struct Options {
  bool headless = false;
  std::optional<long> frames;  // stop after this many frames
  std::string dataDir;         // persistent-data folder; empty for the default
  bool help = false;
};

// Parses the command line; on a bad option returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;

}  // namespace Vantorel
