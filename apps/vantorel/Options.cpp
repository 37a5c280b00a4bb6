/*
 * Turns the command line into an Options value in one left-to-right pass, stopping at the first
 * argument it cannot accept. Values are checked as they are read: numbers must parse whole, the
 * content folder must be listable, the screenshot path must be writable and driver names must be
 * known to the engine. The helpers answer with an empty string for success and a sentence fragment
 * for failure, which ParseOptions puts behind the option's name. Rules that involve two options
 * are checked after the loop.
 */
#include "apps/vantorel/Options.hpp"

#include <charconv>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "platform/drivers/IAudioDriver.hpp"
#include "platform/drivers/IVideoDriver.hpp"

namespace Vantorel {

// The header's extern declaration gives this constant external linkage; without it a const at
// namespace scope would be private to its file. The text is separate from the parser, so an option
// added to ParseOptions needs its lines here too. It ends with a newline, because the callers
// print it without adding one.
const char* const kUsage =
    "Usage: vantorel [--headless] [--frames N] [--data-dir DIR] [--content-dir DIR]\n"
    "                [--screenshot FILE.png] [--autoplay] [--until-interactive]\n"
    "                [--video sdl|offscreen|null] [--audio sdl|null]\n"
    "  --headless         run without a window, even where a display exists\n"
    "  --frames N         stop after N frames (headless runs default to 600, ten seconds)\n"
    "  --data-dir DIR     folder for the save file and preferences\n"
    "                     (default: $XDG_DATA_HOME/vantorel or ~/.local/share/vantorel)\n"
    "  --content-dir DIR  the game's content folder (default: the content/ folder beside the\n"
    "                     executable, else the one of the source tree it was built from)\n"
    "  --screenshot FILE  after the last frame, save what it shows as a PNG (drawn offscreen\n"
    "                     where there is no display)\n"
    "  --autoplay         the game plays by itself: between stages it opens the gacha with\n"
    "                     its tokens, equips rarer cards and upgrades its deck; in a room it\n"
    "                     summons the cards that merge, equal units are merged, fights start\n"
    "                     on their own and the first-time popups answer themselves\n"
    "  --until-interactive  stop once the first screen a player can touch is shown (the\n"
    "                     log's \"First interactive screen\" line says when): for timing the start\n"
    "  --video NAME       the video driver: sdl (a window), offscreen (drawn without a display),\n"
    "                     null (nothing drawn); default: a window where a display is reachable\n"
    "                     and --headless is not given, else offscreen for --screenshot, else null\n"
    "  --audio NAME       the audio driver: sdl (the sound device) or null (silent); default: sdl\n"
    "                     unless --headless is given or no sound device opens\n";

namespace {

// Empty when the folder can be listed, else why not.
std::string UnreadableFolder(const std::string& folder) {
  // The error_code overloads report through this variable instead of throwing, so a failed lookup
  // becomes a message like the others.
  std::error_code error;
  if (!std::filesystem::exists(folder, error)) return "does not exist";
  if (!std::filesystem::is_directory(folder, error)) return "is not a folder";
  // Opening the iterator is the real test: a folder can exist and still refuse to be listed, for
  // instance for lack of read permission.
  std::filesystem::directory_iterator listing(folder, error);
  if (error) return "cannot be read: " + error.message();
  return {};
}

// Empty when a file can be written there, else why not; checked before the game runs so that a
// long run does not end in nothing.
std::string UnwritableFile(const std::string& file) {
  std::error_code error;
  const std::filesystem::path path(file);
  // Tested first, since an existing folder would otherwise go on to the permission check below and
  // could pass it.
  if (std::filesystem::is_directory(path, error)) return "is a folder";
  std::filesystem::path folder = path.parent_path();
  // A bare name such as "shot.png" has an empty parent path and means the current folder, while
  // "out/shot.png" gives "out".
  if (folder.empty()) folder = ".";
  if (!std::filesystem::is_directory(folder, error)) return "is in a folder that does not exist";
  // An existing file is overwritten, so its own permission counts; a new one has to be created, so
  // the folder's does. Nothing is created or changed by the check.
  if (std::filesystem::exists(path, error)) {
    if (access(path.c_str(), W_OK) != 0) return "cannot be overwritten";
  } else if (access(folder.c_str(), W_OK) != 0) {
    return "cannot be written: its folder is read-only";
  }
  return {};
}

// Empty when `name` is one of `known`, else the error line listing them.
std::string UnknownDriver(const char* option, const std::string& name, const std::vector<std::string>& known) {
  for (const std::string& each : known) {
    if (each == name) return {};
  }
  std::string list;
  // The separator goes before each name except the first: with "a" and "b" known, the list reads
  // "a, b".
  for (const std::string& each : known) list += (list.empty() ? "" : ", ") + each;
  return std::string(option) + ": no driver is named '" + name + "' (known: " + list + ")";
}

}  // namespace

// A repeated option overwrites its earlier value, so the last one wins. A --help does not end the
// pass: "--help --bogus" is still refused for its second argument.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the argument after the option and moves `i` onto it, so the loop's own increment then
    // skips it: for "--frames 60", `i` goes from 0 to 1 here and to 2 in the loop. Whatever
    // follows is taken as the value, even if it starts with dashes. `arg` still refers to the
    // option itself, being bound before the move.
    auto value = [&](const char* name) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = std::string(name) + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    // An empty value is refused because an empty dataDir or contentDir stands for "use the
    // default" in Options.
    auto folder = [&](const char* name) -> const std::string* {
      const std::string* text = value(name);
      if (text && text->empty()) {
        error = std::string(name) + " needs a folder";
        return nullptr;
      }
      return text;
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--autoplay") {
      options.autoplay = true;
    } else if (arg == "--until-interactive") {
      options.untilInteractive = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--frames") {
      const std::string* text = value("--frames");
      if (!text) return std::nullopt;
      // from_chars takes no leading spaces or plus sign and reports overflow through `ec`.
      // Comparing `end` with the end of the text refuses trailing characters: "60x" parses as 60
      // but stops at the x. "-5" parses whole and is refused by the sign test.
      long frames = 0;
      auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), frames);
      if (ec != std::errc() || end != text->data() + text->size() || frames < 0) {
        error = "--frames needs a whole number of frames, 0 or more, not '" + *text + "'";
        return std::nullopt;
      }
      options.frames = frames;
    } else if (arg == "--data-dir") {
      // Only an empty name is refused here; whether the folder exists is not looked at, unlike for
      // --content-dir.
      const std::string* text = folder("--data-dir");
      if (!text) return std::nullopt;
      options.dataDir = *text;
    } else if (arg == "--content-dir") {
      const std::string* text = folder("--content-dir");
      if (!text) return std::nullopt;
      if (std::string why = UnreadableFolder(*text); !why.empty()) {
        error = "--content-dir: the folder '" + *text + "' " + why;
        return std::nullopt;
      }
      options.contentDir = *text;
    } else if (arg == "--screenshot") {
      const std::string* text = value("--screenshot");
      if (!text) return std::nullopt;
      if (text->empty()) {
        error = "--screenshot needs a file";
        return std::nullopt;
      }
      if (std::string why = UnwritableFile(*text); !why.empty()) {
        error = "--screenshot: the file '" + *text + "' " + why;
        return std::nullopt;
      }
      options.screenshot = *text;
    } else if (arg == "--video" || arg == "--audio") {
      const bool video = arg == "--video";
      const std::string* text = value(video ? "--video" : "--audio");
      if (!text) return std::nullopt;
      // UnknownDriver returns an empty string for a known name, so `error` doubles as the result
      // and stays empty on success. The known names come from the engine, not from a list kept
      // here.
      error = UnknownDriver(video ? "--video" : "--audio", *text,
                            video ? Engine::VideoDriverNames() : Engine::AudioDriverNames());
      if (!error.empty()) return std::nullopt;
      (video ? options.video : options.audio) = *text;
    } else {
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
  }
  // Checked after the loop so that the two options may come in either order. Only an explicit
  // "null" is caught; an empty video name leaves the choice of driver to the run.
  if (!options.screenshot.empty() && options.video == "null") {
    error = "--screenshot needs a driver that draws pixels, not --video null";
    return std::nullopt;
  }
  return options;
}

}  // namespace Vantorel
