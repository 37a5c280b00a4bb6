#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_core/logger/Logger.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "platform/os/Clipboard.hpp"
#include "platform/os/DeviceInfo.hpp"
#include "platform/os/InMemoryClipboard.hpp"
#include "platform/os/InMemoryEnvironment.hpp"
#include "platform/os/RecordingProcessLauncher.hpp"
#include "platform/os/UrlOpener.hpp"
#include "services/bug_reports/BugReportConfig.hpp"
#include "services/bug_reports/ClipboardReportSender.hpp"
#include "services/bug_reports/Constants.hpp"
#include "services/bug_reports/DefaultReport.hpp"
#include "services/bug_reports/EmailHelper.hpp"
#include "services/bug_reports/EmailReportSender.hpp"
#include "services/bug_reports/JsonReportFormatter.hpp"
#include "services/bug_reports/LogReportSender.hpp"
#include "services/bug_reports/PlayerIdReportInfo.hpp"
#include "tests/support/EngineHost.hpp"

using BrannicGames::BugReports::ClipboardReportSender;
using BrannicGames::BugReports::Constants;
using BrannicGames::BugReports::DefaultReport;
using BrannicGames::BugReports::EmailReportSender;
using BrannicGames::BugReports::JsonReportFormatter;
using BrannicGames::BugReports::LogReportSender;
using BrannicGames::BugReports::PlayerIdReportInfo;
using BrannicGames::BugReports::Report;
using Engine::LogType;
using Vantorel::EmailHelper;
using Minify = JsonReportFormatter::MinifyOptions;

namespace {

std::string PercentDecode(const std::string& text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// The report button's surroundings: a desktop whose URL handler is recorded, the in-memory
// clipboard, and the game's logger over a capture of the engine log.
struct BugReports : ::testing::Test {
  Vantorel::Testing::EngineHost host;
  Engine::ScopedLogCapture log;
  Engine::InMemoryEnvironment environment{{"DISPLAY", ":0"}};
  Engine::RecordingProcessLauncher launcher;
  Engine::UrlOpener opener{environment, launcher};
  Engine::InMemoryClipboard clipboard;
  Engine::ScopedClipboard scopedClipboard{clipboard};
  std::shared_ptr<BrannicGames::Logger> logger = std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig{});
  std::shared_ptr<JsonReportFormatter> normal = std::make_shared<JsonReportFormatter>(Minify::Normal);

  std::vector<std::string> OpenedLinks() const {
    std::vector<std::string> links;
    for (const auto& launch : launcher.Launches()) {
      EXPECT_EQ(launch.program, "xdg-open");
      links.push_back(launch.arguments.at(0));
    }
    return links;
  }
  static std::shared_ptr<Report> BuiltReport(const std::string& playerId) {
    auto report = std::make_shared<Report>();
    report->AddInfo({std::make_shared<PlayerIdReportInfo>(playerId)});
    auto build = report->BuildInfo();
    EXPECT_TRUE(build.IsCompletedSuccessfully());
    return report;
  }
};

std::string FiveLines(const std::string& playerId) {
  return "{\"PlayerID\":\"" + playerId + "\"}\n{\"GameVersion\":\"" + Engine::Application::version() +
         "\"}\n{\"DeviceModel\":\"" + Engine::DeviceInfo::DeviceModel() + "\"}\n{\"OperatingSystem\":\"" +
         Engine::DeviceInfo::OperatingSystem() + "\"}\n{\"SystemLanguage\":\"" + Engine::Application::systemLanguage() +
         "\"}\n";
}

}  // namespace

TEST_F(BugReports, TheDefaultReportOpensAMailtoLinkWithThePrefixAndOneJsonLinePerItem) {
  for (const std::string playerId : {"player-42", ""}) {
    launcher = Engine::RecordingProcessLauncher();
    log->Clear();
    auto send = DefaultReport::BuildAndSendDefaultReport(nullptr, logger, playerId, opener);
    ASSERT_TRUE(host.StepUntil([&] { return send.IsCompleted() && !launcher.Launches().empty(); }, 10) >= 0);
    send.GetResult();

    const auto links = OpenedLinks();
    ASSERT_EQ(links.size(), 1u);
    const std::string head = "mailto:" + EmailHelper::EscapeAddress(Constants::DefaultUserSupportEmail()) +
                             "?subject=Bug%20Report%20-%20" + EmailHelper::EscapeURL(Engine::Application::productName()) +
                             "&body=";
    ASSERT_EQ(links[0].rfind(head, 0), 0u) << links[0];
    EXPECT_EQ(PercentDecode(links[0].substr(head.size())),
              std::string(Constants::DefaultUserSupportEmailPrefix) + FiveLines(playerId));
    EXPECT_EQ(log->Messages(LogType::Log), std::vector<std::string>{"[Bug Reports]Trying to open email client."});
  }
}

TEST_F(BugReports, EveryPartOfTheLinkIsEscapedSoNoProductNameOrTextBreaksIt) {
  struct Case {
    const char* product;
    const char* body;
    const char* link;
  };
  for (const Case& c :
       {Case{"Two Words", "a+b c", "mailto:support%2Btwowords@brannicgames.com?subject=Bug%20Report%20-%20Two%20Words&body=a%2Bb%20c"},
        Case{"Q&A?", "x=1&y", "mailto:support%2Bq%26a%3F@brannicgames.com?subject=Bug%20Report%20-%20Q%26A%3F&body=x%3D1%26y"},
        Case{"Ünï", "line\n\"q\"", "mailto:support%2B%C3%9Cn%C3%AF@brannicgames.com?subject=Bug%20Report%20-%20%C3%9Cn%C3%AF&body=line%0A%22q%22"}}) {
    EmailHelper helper(Constants::BuildSupportEmail(c.product, "support", "brannicgames.com"),
                       Constants::BuildSubject(c.product), c.body);
    EXPECT_EQ(helper.Link(), c.link) << c.product;
  }
  EXPECT_EQ(Constants::BuildSubject("Two Words"), "Bug Report - Two Words");
  EXPECT_TRUE(EmailHelper("a@b.c", "s", "b").Send(opener));
  EXPECT_EQ(OpenedLinks(), std::vector<std::string>{"mailto:a@b.c?subject=s&body=b"});
}

TEST_F(BugReports, TheClipboardAndLogSendersTakeOverInChainOrder) {
  clipboard.SetText("before");
  auto email = std::make_shared<EmailReportSender>(logger, normal, "help@example.org", "Subject", "Prefix\n", opener);
  auto copy = std::make_shared<ClipboardReportSender>(logger, normal);
  auto write = std::make_shared<LogReportSender>(logger, normal);
  email->Add({copy, write});

  email->Send(BuiltReport("abc"));
  host.StepFrame();
  const std::string text = "{\"PlayerID\":\"abc\"}\n";
  EXPECT_EQ(OpenedLinks(), std::vector<std::string>{"mailto:help@example.org?subject=Subject&body=Prefix%0A%7B%22PlayerID%22%3A%22abc%22%7D%0A"});
  EXPECT_EQ(clipboard.GetText(), text);
  EXPECT_EQ(log->Messages(), (std::vector<std::string>{"[Bug Reports]Trying to open email client.", text}));

  // Taken out of the chain, a sender delivers nothing more; taking out one that is not there
  // changes nothing.
  email->Remove({copy, std::make_shared<ClipboardReportSender>(logger, normal)});
  clipboard.SetText("untouched");
  log->Clear();
  email->Send(BuiltReport("def"));
  host.StepFrame();
  EXPECT_EQ(clipboard.GetText(), "untouched");
  EXPECT_EQ(log->Messages().size(), 2u);
}

TEST_F(BugReports, AReportThatWasNeverBuiltIsRefusedAndNothingIsDelivered) {
  auto email = std::make_shared<EmailReportSender>(logger, normal, "help@example.org", "s", "p", opener);
  email->Add({std::make_shared<ClipboardReportSender>(logger, normal)});
  clipboard.SetText("before");
  auto report = std::make_shared<Report>();
  report->AddInfo({std::make_shared<PlayerIdReportInfo>("abc")});
  email->Send(report);
  host.StepFrame();
  EXPECT_TRUE(launcher.Launches().empty());
  EXPECT_EQ(clipboard.GetText(), "before");
  EXPECT_EQ(log->Messages(LogType::Error),
            std::vector<std::string>{"[Bug Reports]Failed to send bug report since the report was not build."});
}

TEST_F(BugReports, TheFormatsWriteTheReportAsOneLinePerItemOrAsOneObject) {
  auto report = BuiltReport("abc");
  struct Case {
    Minify minify;
    const char* text;
  };
  for (const Case& c : {Case{Minify::Normal, "{\"PlayerID\":\"abc\"}\n"},
                        Case{Minify::Condensed, R"({"Build":true,"ReportInfos":[{"PlayerID":"abc"}]})"},
                        Case{Minify::Extreme, "{Build:true,ReportInfos:[{PlayerID:abc}]}"},
                        Case{Minify::Beautified,
                             "{\n  \"Build\": true,\n  \"ReportInfos\": [\n    {\n      \"PlayerID\": \"abc\"\n    }\n  ]\n}"},
                        Case{static_cast<Minify>(9), R"({"Build":true,"ReportInfos":[{"PlayerID":"abc"}]})"}}) {
    EXPECT_EQ(JsonReportFormatter(c.minify).FormatReport(*report), c.text) << static_cast<int>(c.minify);
  }
}

TEST_F(BugReports, ItemsAreRemovedByIdentityAndAFailingItemFailsTheBuild) {
  auto a = std::make_shared<PlayerIdReportInfo>("a");
  auto b = std::make_shared<PlayerIdReportInfo>("b");
  Report report;
  report.AddInfo({a, b, a});
  report.RemoveInfo({a, std::make_shared<PlayerIdReportInfo>("a")});
  ASSERT_EQ(report.ReportInfos().size(), 2u);
  EXPECT_EQ(report.ReportInfos()[0], b);
  EXPECT_EQ(report.ReportInfos()[1], a);

  struct FailingInfo : BrannicGames::BugReports::ReportInfo {
    Engine::Task<void> Create() override {
      return Engine::Tasks::FromException(std::make_exception_ptr(std::runtime_error("no device")));
    }
    nlohmann::ordered_json ToJson() const override { return nlohmann::ordered_json::object(); }
  };
  report.AddInfo({std::make_shared<FailingInfo>()});
  auto build = report.BuildInfo();
  host.StepFrame();
  EXPECT_TRUE(build.IsFaulted());
  EXPECT_FALSE(report.Build());
}

TEST_F(BugReports, ReadingTheConfigLoggerWhileNoneIsSetWarns) {
  EXPECT_EQ(BrannicGames::BugReports::BugReportConfig::Logger(), nullptr);
  EXPECT_EQ(log->Messages(LogType::Warning), std::vector<std::string>{"[Bug Reports] Logger not set in BugReportConfig!"});
  BrannicGames::BugReports::BugReportConfig::SetLogger(logger);
  EXPECT_EQ(BrannicGames::BugReports::BugReportConfig::Logger(), logger);
  BrannicGames::BugReports::BugReportConfig::SetLogger(nullptr);
}
