/*
 * Checks which lines a Logger writes to the engine log, at which level and in what form. The tests
 * build a configuration in memory, make a Logger from it, write through it and read the result
 * back from a ScopedLogCapture. Most start from a configuration without tags and add just the ones
 * they need, so that an expected line depends on few switches. The later tests cover messages
 * built on demand, the layout of nested exceptions and configurations that the constructor
 * refuses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_core/logger/Logger.hpp"
#include "platform/log/Log.hpp"

using BrannicGames::GameActiveTag;
using BrannicGames::Logger;
using BrannicGames::LoggerConfig;
using BrannicGames::PackageLogTags;
using BrannicGames::PackagesActiveTag;
using Engine::LogType;

namespace {

// A configuration that lists no tag: everything is written.
struct EmptyConfig : LoggerConfig {
  // A fresh configuration already lists the package tags. Without this clear, a test that adds a
  // package tag of its own would list it twice and the Logger constructor would throw.
  EmptyConfig() { PackagesActiveTags.clear(); }
};

// Equality compares level and text together, so the right text at the wrong level still fails a
// check.
struct Line {
  LogType type;
  std::string message;
  bool operator==(const Line&) const = default;
};

// Keeps the order of writing, which the tests rely on when they compare by index.
std::vector<Line> Lines(Engine::ScopedLogCapture& capture) {
  std::vector<Line> lines;
  for (const auto& entry : capture->Entries()) lines.push_back({entry.type, entry.message});
  return lines;
}

// The order of these calls matters: the `written` lists in the switch test name their levels in
// the same order.
void LogAtEveryLevel(Logger& logger, const std::string& tag) {
  logger.Log(tag, "log");
  logger.LogWarning(tag, "warning");
  logger.LogError(tag, "error");
  logger.LogException(tag, std::make_exception_ptr(std::runtime_error("exception")));
}

}  // namespace

TEST(Logger, UnlistedTagWritesAtEveryLevelWithItsLevel) {
  Engine::ScopedLogCapture capture;
  Logger logger{EmptyConfig()};
  LogAtEveryLevel(logger, "Stage");
  logger.Log("", "no tag");

  auto lines = Lines(capture);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], (Line{LogType::Log, "[Stage]log"}));
  EXPECT_EQ(lines[1], (Line{LogType::Warning, "[Stage]warning"}));
  EXPECT_EQ(lines[2], (Line{LogType::Error, "[Stage]error"}));
  EXPECT_EQ(lines[3].type, LogType::Exception);
  // Only the start is compared here; the full layout of an exception entry has its own test below.
  EXPECT_EQ(lines[3].message.rfind("[Stage]--- !! Start of Exception Stack !! ---\n", 0), 0u);
  EXPECT_EQ(lines[4], (Line{LogType::Log, "[]no tag"}));
}

// Runs each row of switches through a game tag and a package tag, then sorts the captured lines by
// their prefix and compares the levels found. For the row {true, false, false, true}, both tags
// must give exactly Log and then Exception.
TEST(Logger, ListedTagWritesOnlyAtTheLevelsSwitchedOn) {
  struct Case {
    bool log, warning, error, exception;
    std::vector<LogType> written;
  };
  const std::vector<Case> cases = {
      {false, false, true, false, {LogType::Error}},
      {true, false, false, true, {LogType::Log, LogType::Exception}},
      {false, true, false, false, {LogType::Warning}},
      {false, false, false, false, {}},
      {true, true, true, true, {LogType::Log, LogType::Warning, LogType::Error, LogType::Exception}},
  };
  for (const auto& c : cases) {
    // The same switches under a game tag and under a package tag written by member name.
    EmptyConfig config;
    GameActiveTag game("Cards");
    PackagesActiveTag package(PackageLogTags::QVCredits);
    // The braced list needs one element type, so both pointers are cast to the shared interface.
    // The switches are set before the tags go into the configuration, which the logger is then
    // built from.
    for (BrannicGames::ILoggerActiveTag* tag : {static_cast<BrannicGames::ILoggerActiveTag*>(&game),
                                                static_cast<BrannicGames::ILoggerActiveTag*>(&package)}) {
      tag->IsLogActive = c.log;
      tag->IsWarningLogActive = c.warning;
      tag->IsErrorLogActive = c.error;
      tag->IsExceptionLogActive = c.exception;
    }
    config.GameActiveTags.push_back(game);
    config.PackagesActiveTags.push_back(package);
    Logger logger(config);

    Engine::ScopedLogCapture capture;
    LogAtEveryLevel(logger, "Cards");
    logger.Log(PackageLogTags::QVCredits, "x");
    logger.LogWarning(PackageLogTags::QVCredits, "x");
    logger.LogError(PackageLogTags::QVCredits, "x");
    logger.LogException(PackageLogTags::QVCredits, std::make_exception_ptr(std::runtime_error("x")));
    logger.LogError("QVCredits", "as text");  // the text tag shares the package tag's switches

    std::vector<LogType> cards;
    std::vector<LogType> credits;
    for (const auto& entry : capture->Entries()) {
      if (entry.message.rfind("[Cards]", 0) == 0) cards.push_back(entry.type);
      // The line written with the text tag has the same prefix. Counted here, it would add a
      // second Error to the package tag's levels whenever errors are on.
      if (entry.message.rfind("[QVCredits]", 0) == 0 && entry.message != "[QVCredits]as text")
        credits.push_back(entry.type);
    }
    EXPECT_EQ(cards, c.written);
    EXPECT_EQ(credits, c.written);
    // Written through the text tag, yet it follows the switch set on the package tag.
    EXPECT_EQ(capture->Contains("[QVCredits]as text"), c.error);
    const auto errors = capture->Messages(LogType::Error);
    const auto logs = capture->Messages(LogType::Log);
    // Reading back by level also proves that the line was written once and under its own level.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "[Cards]error"), c.error ? 1 : 0);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "[QVCredits]x"), c.log ? 1 : 0);
  }
}

// A message handed over as a builder is built only for a line the logger writes (its tag's
// level switched on and the engine log read by someone), and then reads as the text form does.
TEST(Logger, BuildsAMessageOnlyForALineItWrites) {
  EmptyConfig config;
  GameActiveTag quiet("Attributes");
  // Only the plain log is off for this tag; its warnings and errors are still written.
  quiet.IsLogActive = false;
  config.GameActiveTags.push_back(quiet);
  Logger logger(config);
  int built = 0;
  // Counts its own runs, so `built` shows how often the logger asked for the text.
  auto message = [&built] {
    ++built;
    return std::string("Attribute: HealthCurrent | Current Value: ") + "480.00";
  };

  // Nobody reads the engine log: nothing is built at any level or tag.
  Engine::Log::SetStderrEnabled(false);
  logger.Log("Stage", message);
  logger.LogWarning("Stage", message);
  logger.LogError("Attributes", message);
  EXPECT_FALSE(logger.WillWrite(LogType::Error, "Stage"));
  // Stderr output is a setting of the engine log itself, not of this logger, so it is put back
  // before anything else is checked. The checks above are EXPECTs, which do not leave the test
  // early and skip this line.
  Engine::Log::SetStderrEnabled(true);
  EXPECT_EQ(built, 0);

  Engine::ScopedLogCapture capture;
  logger.Log("Attributes", message);  // switched off for the tag
  EXPECT_FALSE(logger.WillWrite(LogType::Log, "Attributes"));
  EXPECT_EQ(built, 0);
  logger.LogWarning("Attributes", message);
  logger.LogError("Stage", message);
  logger.Log("Stage", message);
  // One build for each line written: the Attributes warning, the Stage error and the Stage log.
  // The plain Attributes log added none.
  EXPECT_EQ(built, 3);
  // Here the test itself builds the text and passes a string. This raises `built` to 4, so the
  // count has to be checked before it.
  logger.Log("Stage", message());
  const auto lines = Lines(capture);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], (Line{LogType::Warning, "[Attributes]Attribute: HealthCurrent | Current Value: 480.00"}));
  EXPECT_EQ(lines[1].type, LogType::Error);
  EXPECT_EQ(lines[2], lines[3]) << "the builder and the text form write different lines";
}

TEST(Logger, PackageTagsAreWrittenByMemberName) {
  Engine::ScopedLogCapture capture;
  Logger logger{EmptyConfig()};
  logger.Log(PackageLogTags::QVCredits, "x");
  logger.LogWarning(PackageLogTags::RemoteConfig, "y");
  logger.LogError(PackageLogTags::PrivacyPolicy, "z");
  EXPECT_EQ(capture->Messages(), (std::vector<std::string>{"[QVCredits]x", "[RemoteConfig]y", "[PrivacyPolicy]z"}));
}

TEST(Logger, ExceptionEntryListsTheExceptionAndItsInnerOnesInOneEntry) {
  std::exception_ptr error;
  try {
    try {
      throw std::runtime_error("inner failure");
    } catch (...) {
      // Attaches the exception being handled to the new one, so this must run inside the catch
      // block. The entry below then lists the outer failure before the inner one.
      std::throw_with_nested(std::logic_error("outer failure"));
    }
  } catch (...) {
    error = std::current_exception();
  }
  Engine::ScopedLogCapture capture;
  Logger logger{EmptyConfig()};
  logger.LogException("Database", error);

  ASSERT_EQ(capture->Entries().size(), 1u);
  EXPECT_EQ(capture->Entries()[0].type, LogType::Exception);
  EXPECT_EQ(capture->Entries()[0].message,
            "[Database]--- !! Start of Exception Stack !! ---\n"
            "\n"
            "outer failure\n"
            "\n"
            "\n"
            "inner failure\n"
            "\n"
            "\n"
            "--- !! End of Exception Stack !! ---\n");
  // A null exception pointer is refused with an error rather than written as an empty stack.
  EXPECT_THROW(logger.LogException("Database", nullptr), std::invalid_argument);
}

// Tags are compared by their written name, so the package tag Database and the game tag "Database"
// collide just as two equal game tags do.
TEST(Logger, ATagListedTwiceFailsConstruction) {
  EmptyConfig acrossLists;
  acrossLists.PackagesActiveTags.emplace_back(PackageLogTags::Database);
  acrossLists.GameActiveTags.emplace_back("Database");
  EXPECT_THROW(Logger{acrossLists}, std::invalid_argument);

  EmptyConfig inOneList;
  inOneList.GameActiveTags.emplace_back("Stage");
  inOneList.GameActiveTags.emplace_back("Stage");
  EXPECT_THROW(Logger{inOneList}, std::invalid_argument);

  // A new configuration lists the twelve package tags once each and builds.
  LoggerConfig fresh;
  // No clear here: the default list itself must have no repeats, or the constructor would throw.
  EXPECT_EQ(fresh.PackagesActiveTags.size(), 12u);
  EXPECT_NO_THROW(Logger{fresh});
}
