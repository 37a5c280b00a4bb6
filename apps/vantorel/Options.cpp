#include "apps/vantorel/Options.hpp"

#include <charconv>

namespace Vantorel {

const char* const kUsage =
    "Usage: vantorel [--headless] [--frames N] [--data-dir DIR]\n"
    "  --headless      run without a window, even where a display exists\n"
    "  --frames N      stop after N frames (headless runs default to 600, ten seconds)\n"
    "  --data-dir DIR  folder for the save file and preferences\n"
    "                  (default: $XDG_DATA_HOME/vantorel or ~/.local/share/vantorel)\n";

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](const char* name) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = std::string(name) + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--frames") {
      const std::string* text = value("--frames");
      if (!text) return std::nullopt;
      long frames = 0;
      auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), frames);
      if (ec != std::errc() || end != text->data() + text->size() || frames < 0) {
        error = "--frames needs a whole number of frames, not '" + *text + "'";
        return std::nullopt;
      }
      options.frames = frames;
    } else if (arg == "--data-dir") {
      const std::string* text = value("--data-dir");
      if (!text) return std::nullopt;
      if (text->empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
      options.dataDir = *text;
    } else {
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace Vantorel
