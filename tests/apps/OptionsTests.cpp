/*
 * Feeds command lines to ParseOptions and compares either the parsed options or the exact error
 * text, then checks how ResolveContentRoot chooses a folder from those options. Most cases sit in
 * tables, where a row is one command line with its outcome. Temporary folders supply the real
 * paths, since the parser looks at the file system while it parses.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "apps/vantorel/ContentRoot.hpp"
#include "apps/vantorel/Options.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing {
namespace {

// The folder given for "@" in a command line: one that exists, for --content-dir.
std::vector<std::string> WithFolder(std::vector<std::string> args, const std::string& folder) {
  // Arguments are replaced in place in a by-value copy, so the table row keeps its "@" for the
  // failure message.
  for (std::string& arg : args) {
    if (arg == "@") arg = folder;
  }
  return args;
}

TEST(Options, GoodCommandLines) {
  TempFolder content;
  struct Case {
    std::vector<std::string> args;
    bool headless;
    std::optional<long> frames;
    std::string dataDir;
    bool contentGiven;
    bool help;
    // The last two fields have defaults so that most rows can leave them out. Rows are filled by
    // position, so the --until-interactive row must spell out false for autoplay first.
    bool autoplay = false;
    bool untilInteractive = false;
  };
  const std::vector<Case> cases = {
      {{}, false, std::nullopt, "", false, false},
      {{"--headless"}, true, std::nullopt, "", false, false},
      {{"--frames", "0"}, false, 0, "", false, false},
      {{"--headless", "--frames", "60", "--data-dir", "/tmp/save"}, true, 60, "/tmp/save", false, false},
      {{"--content-dir", "@", "--frames", "120"}, false, 120, "", true, false},
      {{"--frames", "5", "--frames", "7"}, false, 7, "", false, false},  // the last one counts
      {{"--help"}, false, std::nullopt, "", false, true},
      {{"-h"}, false, std::nullopt, "", false, true},
      {{"--headless", "--autoplay", "--frames", "600"}, true, 600, "", false, false, true},
      {{"--headless", "--until-interactive"}, true, std::nullopt, "", false, false, false, true},
  };
  for (const Case& c : cases) {
    std::string error;
    auto options = ParseOptions(WithFolder(c.args, content.Path().string()), error);
    const std::string line = ::testing::PrintToString(c.args);
    // ASSERT, because the lines below read through the optional.
    ASSERT_TRUE(options) << line << ": " << error;
    EXPECT_EQ(options->headless, c.headless) << line;
    EXPECT_EQ(options->frames, c.frames) << line;
    EXPECT_EQ(options->dataDir, c.dataDir) << line;
    // The row holds only a flag, as the folder's path is known only at run time. Without
    // --content-dir the field stays empty.
    EXPECT_EQ(options->contentDir, c.contentGiven ? content.Path().string() : "") << line;
    EXPECT_EQ(options->help, c.help) << line;
    EXPECT_EQ(options->autoplay, c.autoplay) << line;
    EXPECT_EQ(options->untilInteractive, c.untilInteractive) << line;
  }
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
  TempFolder temp;
  const std::string missing = (temp.Path() / "no-such-folder").string();
  const std::string file = (temp.Path() / "a-file").string();
  // The temporary stream closes at the end of this statement, so the file is there before any
  // command line is parsed.
  std::ofstream(file) << "{}";
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Not const, because the permission cases are added further down. Numbers must be whole and fit:
  // "12x" is refused for its tail, and the 23 digits of nines, far beyond what a 64-bit long
  // holds, get the same message instead of wrapping round.
  std::vector<Case> cases = {
      {{"--frames", "-1"}, "--frames needs a whole number of frames, 0 or more, not '-1'"},
      {{"--frames", "x"}, "--frames needs a whole number of frames, 0 or more, not 'x'"},
      {{"--frames", "12x"}, "--frames needs a whole number of frames, 0 or more, not '12x'"},
      {{"--frames", ""}, "--frames needs a whole number of frames, 0 or more, not ''"},
      {{"--frames", "99999999999999999999999"},
       "--frames needs a whole number of frames, 0 or more, not '99999999999999999999999'"},
      {{"--headless", "--frames"}, "--frames needs a value"},
      {{"--fps", "30"}, "unknown option '--fps'"},
      {{"headless"}, "unknown option 'headless'"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--content-dir"}, "--content-dir needs a value"},
      {{"--content-dir", ""}, "--content-dir needs a folder"},
      {{"--content-dir", missing}, "--content-dir: the folder '" + missing + "' does not exist"},
      {{"--content-dir", file}, "--content-dir: the folder '" + file + "' is not a folder"},
      {{"--screenshot"}, "--screenshot needs a value"},
      {{"--screenshot", ""}, "--screenshot needs a file"},
      {{"--screenshot", temp.Path().string()}, "--screenshot: the file '" + temp.Path().string() + "' is a folder"},
      {{"--screenshot", missing + "/shot.png"},
       "--screenshot: the file '" + missing + "/shot.png' is in a folder that does not exist"},
  };
  // A folder that may not be listed (root may list anything, so only for others).
  const std::string locked = (temp.Path() / "locked").string();
  std::filesystem::create_directories(locked);
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  if (::geteuid() != 0) {
    cases.push_back({{"--content-dir", locked}, "--content-dir: the folder '" + locked + "' cannot be read: Permission denied"});
  }
  // A folder that may not be written to.
  const std::string readOnly = (temp.Path() / "read-only").string();
  std::filesystem::create_directories(readOnly);
  // Read and execute let the owner find and enter the folder but create nothing in it, so the
  // parser gets past its check that the folder exists and reaches the one for writing.
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (::geteuid() != 0) {
    cases.push_back({{"--screenshot", readOnly + "/shot.png"},
                     "--screenshot: the file '" + readOnly + "/shot.png' cannot be written: its folder is read-only"});
  }
  for (const Case& c : cases) {
    std::string error;
    // EXPECT and not ASSERT: leaving the test here would skip the permission reset below, and the
    // temporary folder could not be cleared.
    EXPECT_FALSE(ParseOptions(c.args, error)) << ::testing::PrintToString(c.args);
    EXPECT_EQ(error, c.error) << ::testing::PrintToString(c.args);
  }
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);  // so that it can be removed
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
}

TEST(Options, AScreenshotFileIsCheckedBeforeTheRunWithoutBeingWritten) {
  TempFolder temp;
  const std::string shot = (temp.Path() / "shot.png").string();
  std::string error;
  auto options = ParseOptions({"--headless", "--frames", "3", "--screenshot", shot}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->screenshot, shot);
  // Testing whether the path can be written must not leave a file there.
  EXPECT_FALSE(std::filesystem::exists(shot));
  // Without the option there is no screenshot.
  EXPECT_EQ(ParseOptions({"--headless"}, error)->screenshot, "");
}

// Driver names must match exactly, case included, so "SDL" is refused where "sdl" passes. Video
// and audio have separate lists: offscreen is a video driver only. A driver that was not named
// stays an empty string.
TEST(Options, DriversAreNamedAmongTheKnownOnes) {
  struct Case {
    std::vector<std::string> args;
    std::string video;
    std::string audio;
    std::string error;  // empty for a good command line
  };
  const std::vector<Case> cases = {
      {{}, "", "", ""},
      {{"--video", "sdl", "--audio", "null"}, "sdl", "null", ""},
      {{"--video", "offscreen"}, "offscreen", "", ""},
      {{"--headless", "--video", "null", "--audio", "sdl"}, "null", "sdl", ""},
      {{"--video", "null", "--video", "offscreen"}, "offscreen", "", ""},  // the last one counts
      {{"--video", "vulkan"}, "", "", "--video: no driver is named 'vulkan' (known: sdl, offscreen, null)"},
      {{"--video", ""}, "", "", "--video: no driver is named '' (known: sdl, offscreen, null)"},
      {{"--audio", "SDL"}, "", "", "--audio: no driver is named 'SDL' (known: sdl, null)"},
      {{"--audio"}, "", "", "--audio needs a value"},
      {{"--video"}, "", "", "--video needs a value"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto options = ParseOptions(c.args, error);
    const std::string line = ::testing::PrintToString(c.args);
    EXPECT_EQ(error, c.error) << line;
    // Options and error exclude each other: a good line gives options and leaves the error empty,
    // a bad one gives an error and no options.
    ASSERT_EQ(options.has_value(), c.error.empty()) << line;
    // A refused command line has no options to read.
    if (!options) continue;
    EXPECT_EQ(options->video, c.video) << line;
    EXPECT_EQ(options->audio, c.audio) << line;
  }
  // A screenshot needs pixels: the driver that draws none is refused before the run.
  TempFolder temp;
  const std::string shot = (temp.Path() / "shot.png").string();
  std::string error;
  // Neither option is wrong alone: the table above accepts --video null, and the same screenshot
  // path passes below with offscreen. Only the pair is refused.
  EXPECT_FALSE(ParseOptions({"--screenshot", shot, "--video", "null"}, error));
  EXPECT_EQ(error, "--screenshot needs a driver that draws pixels, not --video null");
  EXPECT_TRUE(ParseOptions({"--screenshot", shot, "--video", "offscreen"}, error)) << error;
}

// Adds one stronger source at a time and keeps the weaker ones in place, so each step proves
// precedence and not just that the folder is found.
TEST(ContentRoot, TheGivenFolderThenTheOneBesideTheExecutableThenTheSourceTrees) {
  TempFolder install;
  Options options;
  const auto sourceTree = Engine::StoragePaths::DefaultStreamingAssetsPath();
  // The install folder exists but has no "content" inside, which counts as nothing installed.
  EXPECT_EQ(ResolveContentRoot(options, install.Path()), sourceTree) << "nothing installed beside it";
  EXPECT_EQ(ResolveContentRoot(options, {}), sourceTree) << "the executable's folder unknown";

  std::filesystem::create_directories(install.Path() / "content");
  EXPECT_EQ(ResolveContentRoot(options, install.Path()), install.Path() / "content");

  // Set directly, without ParseOptions and its folder checks. The path comes back unchanged and
  // wins over the installed folder, which is still there.
  options.contentDir = "/srv/mods/content";
  EXPECT_EQ(ResolveContentRoot(options, install.Path()), std::filesystem::path("/srv/mods/content"));
}

}  // namespace
}  // namespace Vantorel::Testing
