#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Vantorel {

struct Options {
  bool headless = false;
  std::optional<long> frames;  // stop after this many frames
  std::string dataDir;         // persistent-data folder; empty for the default
  std::string contentDir;      // content root; empty for the default (see ContentRoot.hpp)
  std::string screenshot;       // PNG written after the last frame; empty for none
  bool autoplay = false;       // the game plays by itself (see app_core/build_setup/AutoPlay.hpp)
  bool untilInteractive = false;  // stop once the first screen a player can touch is shown
  std::string video;           // the video driver by name; empty for the automatic choice
  std::string audio;           // the audio driver by name; empty for the automatic choice
  bool help = false;
};

// Parses the command line; on a bad option returns nothing and sets `error`. A content folder
// given here must exist and be readable: the game cannot start without its content.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;

}  // namespace Vantorel
