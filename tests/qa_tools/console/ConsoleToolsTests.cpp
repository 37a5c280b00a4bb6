#include <gtest/gtest.h>

#include <string>

#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "platform/loop/Time.hpp"
#include "platform/os/Clipboard.hpp"
#include "platform/os/InMemoryClipboard.hpp"
#include "platform/os/InMemoryEnvironment.hpp"
#include "platform/os/RecordingProcessLauncher.hpp"
#include "platform/os/UrlOpener.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "qa_tools/console/BuildInfo.hpp"
#include "qa_tools/console/DebugConsole.hpp"
#include "qa_tools/console/DebugConsoleQATools.hpp"
#include "qa_tools/console/TimeScale.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"

using namespace QATools;

namespace {

const std::string kNoLogs =
    " were found in the Debug Console.If this is an error, try opening and closing the Debug Console and then try again.";

class ConsoleToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::StoragePaths::SetPersistentDataPath(folder.Path());
    Engine::Clipboard::SetCurrent(&clipboard);
    Engine::UrlOpener::OverrideSystemForTests(&opener);
    QAToolsRegistry::Clear();
    DebugConsoleQATools::RegisterTesterActions();
    TimeScale::RegisterTesterActions();
    console = DebugConsole::Start();
    console->recordArrivalTimes = false;
  }
  void TearDown() override {
    console->Stop();
    QAToolsRegistry::Clear();
    Engine::Clipboard::SetCurrent(nullptr);
    Engine::UrlOpener::OverrideSystemForTests(nullptr);
    Engine::Time::SetTimeScale(1);
    Engine::Preferences::DeleteAll();
    Engine::StoragePaths::ResetPersistentDataPath();
  }
  // The mailto link the export handed to the mail client (the log line shows no more than
  // the address: the body is the player's log).
  std::string OpenedLink() {
    for (const auto& line : capture.Sink().Messages()) {
      if (line.rfind("Open URL: ", 0) == 0) {
        EXPECT_EQ(line, "Open URL: mailto:");
      }
    }
    return launcher.Launches().empty() ? std::string() : launcher.Launches().back().arguments.at(0);
  }

  Vantorel::Testing::TempFolder folder;
  Engine::InMemoryEnvironment environment{{"DISPLAY", ":0"}};
  Engine::RecordingProcessLauncher launcher;
  Engine::UrlOpener opener{environment, launcher};
  Engine::InMemoryClipboard clipboard;
  Engine::ScopedLogCapture capture;
  std::shared_ptr<DebugConsole> console;
};

}  // namespace

TEST_F(ConsoleToolsTest, EachSetExportsAndCopiesOnlyItsKindsAndAnEmptySetSaysSo) {
  Engine::Log::Warning("careful");
  Engine::Log::Info("plain");
  ASSERT_TRUE(QAToolsRegistry::PressButton("Debug Console", "Copy Warnings"));
  EXPECT_EQ(clipboard.GetText(), "careful\n\n\n");
  capture.Sink().Clear();
  ASSERT_TRUE(QAToolsRegistry::PressButton("Debug Console", "Export Errors"));
  EXPECT_EQ(capture.Sink().Messages()[0], "No logs of type Error, Exception, Assert" + kNoLogs);
  const std::string link = OpenedLink();
  EXPECT_EQ(link.rfind("mailto:?subject=Log+", 0), 0u) << link;
  EXPECT_EQ(link.substr(link.size() - 6), "&body=") << "the body is empty";

  ASSERT_TRUE(QAToolsRegistry::PressButton("Debug Console", "Copy Full Log"));
  EXPECT_NE(clipboard.GetText().find("plain\n\n\n"), std::string::npos);
  EXPECT_NE(clipboard.GetText().find("careful\n\n\n"), std::string::npos);

  console->Clear();
  capture.Sink().Clear();
  ASSERT_TRUE(QAToolsRegistry::PressButton("Debug Console", "Copy Full Log"));
  EXPECT_EQ(capture.Sink().Messages()[0], "No logs of type " + kNoLogs);
  EXPECT_EQ(clipboard.GetText(), "");
}

TEST_F(ConsoleToolsTest, ErrorsAndExceptionsAreTheErrorSetAndLinesCarryTheirArrivalTime) {
  console->recordArrivalTimes = true;
  Engine::Log::Error("broken");
  Engine::Log::Exception(std::runtime_error("thrown"));
  Engine::Log::Warning("careful");
  const std::string errors = DebugConsoleQATools::GetLogs(DebugConsoleQATools::ErrorSet());
  EXPECT_NE(errors.find("]: broken\n\n\n"), std::string::npos) << errors;
  EXPECT_NE(errors.find("thrown"), std::string::npos);
  EXPECT_EQ(errors.find("careful"), std::string::npos);
  EXPECT_EQ(errors.rfind("[", 0), 0u);
  EXPECT_EQ(errors.find("]: "), 9u) << "[HH:mm:ss]: ";
}

TEST_F(ConsoleToolsTest, WithoutAConsoleTheLogActionsFail) {
  console->Stop();
  EXPECT_THROW(QAToolsRegistry::PressButton("Debug Console", "Copy Errors"), std::runtime_error);
  console = DebugConsole::Start();
}

TEST_F(ConsoleToolsTest, TheSystemLogSwitchIsStoredAndReachesTheConsoleWhenItNextStarts) {
  ASSERT_TRUE(QAToolsRegistry::PressButton("Debug Console", "Enable LogCat Logging"));
  EXPECT_EQ(Engine::Preferences::GetInt("ingame_debug_console_logcat_enabled"), 1);
  EXPECT_TRUE(capture.Sink().Contains("LogCat logging enabled: True. Restart the game to apply the changes."));
  EXPECT_EQ(QAToolsRegistry::Call("DebugConsoleQATools.ReceiveLogcatLogsLabel").GetResult(), "Receive Logcat Logs:False");
  console = DebugConsole::Start();
  EXPECT_EQ(QAToolsRegistry::Call("DebugConsoleQATools.ReceiveLogcatLogsLabel").GetResult(), "Receive Logcat Logs:True");
  ASSERT_TRUE(QAToolsRegistry::PressButton("Debug Console", "Disable LogCat Logging"));
  EXPECT_TRUE(capture.Sink().Contains("LogCat logging enabled: False. Restart the game to apply the changes."));
  EXPECT_EQ(Engine::Preferences::GetInt("ingame_debug_console_logcat_enabled"), 0);
}

TEST_F(ConsoleToolsTest, TheTimeScaleButtonsSetGameTime) {
  Vantorel::Testing::EngineHost host;
  struct Case {
    const char* label;
    float scale;
  } cases[] = {{"Stop time!", 0}, {"time 1/20", 0.05f}, {"time 100x", 100}, {"Normal Time", 1}};
  for (const Case& c : cases) {
    ASSERT_TRUE(QAToolsRegistry::PressButton("Time Scale", c.label)) << c.label;
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), c.scale) << c.label;
  }
  EXPECT_EQ(QAToolsRegistry::Buttons().size(), 8u + 10u);
}

TEST(BuildInfoText, IsBuiltOnceFromTheManifestAndShortWithoutOne) {
  int reads = 0;
  BuildInfo::SetManifestSource([&]() -> std::optional<std::string> {
    ++reads;
    return std::string(R"({"buildNumber":42,"scmBranch":"main","unknown":"x","scmCommitId":"abc"})");
  });
  const std::string text = BuildInfo::ShowBuildInfo().GetResult();
  EXPECT_EQ(BuildInfo::ShowBuildInfo().GetResult(), text);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(text, "\nApp Version:\n<color=\"yellow\">" + Engine::Application::version() +
                      "</color>\nBuild Number:\n<color=\"yellow\">42</color>\n\n\nBranch:\n<color=\"yellow\">main</color>\n"
                      "Commit:\n<color=\"yellow\">abc</color>\n\n");

  BuildInfo::SetManifestSource([] { return std::optional<std::string>(); });
  EXPECT_EQ(BuildInfo::ShowBuildInfo().GetResult(),
            "\nEngine Editor\n\nApp Version:\n<color=\"yellow\">" + Engine::Application::version() + "</color>\n\n");

  BuildInfo::SetManifestSource([] { return std::optional<std::string>("[1]"); });
  EXPECT_TRUE(BuildInfo::ShowBuildInfo().IsFaulted());
  BuildInfo::SetManifestSource(nullptr);
}
