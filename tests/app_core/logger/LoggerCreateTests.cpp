/*
 * Creates loggers through Logger::Create and checks what the loaded configuration lets through.
 * Each case starts an EngineHost and steps it until the creation task ends, then compares either
 * the captured log messages or the failure. The first case uses the host's default content. The
 * second writes its own JSON and goes through a valid file, one that lists a tag twice and a
 * removed one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app_core/logger/Logger.hpp"
#include "platform/log/Log.hpp"
#include "tests/app_core/support/ContentFolder.hpp"
#include "tests/support/EngineHost.hpp"

using BrannicGames::Logger;
using BrannicGames::PackageLogTags;
using Vantorel::Testing::ContentFolder;
using Vantorel::Testing::EngineHost;

namespace {

// Returns null both when the task is still unfinished at the step limit and when it failed. Only a
// failure fills `failure`, so callers that expect one also check that pointer to tell the two
// apart.
std::shared_ptr<Logger> CreateLogger(EngineHost& host, std::exception_ptr* failure = nullptr) {
  Engine::Task<std::shared_ptr<Logger>> created = Logger::Create();
  host.StepUntil([&] { return created.IsCompleted(); }, 10);
  if (!created.IsCompleted()) return nullptr;
  if (created.IsFaulted()) {
    if (failure) *failure = created.Exception();
    return nullptr;
  }
  return created.GetResult();
}

}  // namespace

TEST(LoggerCreate, LoadsTheShippedConfigurationWithEveryPackageTagOn) {
  EngineHost host;
  // Set to Full first, so that the None read below can only come from creating the logger.
  Engine::Log::SetStackTraceLogType(Engine::LogType::Log, Engine::StackTraceLogType::Full);
  std::shared_ptr<Logger> logger = CreateLogger(host);
  ASSERT_NE(logger, nullptr);
  EXPECT_EQ(Engine::Log::GetStackTraceLogType(Engine::LogType::Log), Engine::StackTraceLogType::None);

  Engine::ScopedLogCapture capture;
  logger->Log(PackageLogTags::Database, "opened");
  logger->LogWarning(PackageLogTags::DLC, "late");
  logger->LogError("Stage", "unlisted");
  EXPECT_EQ(capture->Messages(), (std::vector<std::string>{"[Database]opened", "[DLC]late", "[Stage]unlisted"}));
}

TEST(LoggerCreate, ReadsTheSwitchesFromContentAndFailsWithoutAValidConfiguration) {
  ContentFolder content;
  // Tag 3 is Database, as the expected lines show. Switches left out stay on: Database loses only
  // its plain log, and Cards only its error.
  content.Write("Config/LoggerConfigProd.json", R"({"$type": "LoggerConfig", "address": "LoggerConfigProd",
    "PackagesActiveTags": [{"Tag": 3, "IsLogActive": false}],
    "GameActiveTags": [{"Tag": "Cards", "IsErrorLogActive": false}]})");
  {
    EngineHost host(content.Root());
    std::shared_ptr<Logger> logger = CreateLogger(host);
    ASSERT_NE(logger, nullptr);
    Engine::ScopedLogCapture capture;
    logger->Log(PackageLogTags::Database, "hidden");
    logger->LogWarning(PackageLogTags::Database, "shown");
    logger->LogError("Cards", "hidden");
    logger->Log("Cards", "shown");
    EXPECT_EQ(capture->Messages(), (std::vector<std::string>{"[Database]shown", "[Cards]shown"}));
  }

  // The same tag in both lists.
  content.Write("Config/LoggerConfigProd.json", R"({"$type": "LoggerConfig", "address": "LoggerConfigProd",
    "PackagesActiveTags": [{"Tag": 3}], "GameActiveTags": [{"Tag": "Database"}]})");
  {
    EngineHost host(content.Root());
    std::exception_ptr failure;
    EXPECT_EQ(CreateLogger(host, &failure), nullptr);
    ASSERT_TRUE(failure);
    // The message names the repeated key, listed once by number and once by text.
    EXPECT_NE(Engine::Log::DescribeException(failure).find("Key: Database"), std::string::npos);
  }

  // No configuration at all.
  std::filesystem::remove(content.Root() / "Config/LoggerConfigProd.json");
  {
    EngineHost host(content.Root());
    std::exception_ptr failure;
    EXPECT_EQ(CreateLogger(host, &failure), nullptr);
    ASSERT_TRUE(failure);
    EXPECT_NE(Engine::Log::DescribeException(failure).find("LoggerConfigProd"), std::string::npos);
  }
}
