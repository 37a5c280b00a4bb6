#include <gtest/gtest.h>

#include <string>

#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "platform/os/InMemoryEnvironment.hpp"
#include "platform/os/RecordingProcessLauncher.hpp"
#include "platform/os/UrlOpener.hpp"
#include "platform/text/UrlForLog.hpp"

// What a logged URL keeps: scheme, host, port and path. User-info (a static host's user and
// password), the query (tokens) and the fragment stay out, as does a mail link's subject and
// body.
TEST(UrlForLog, KeepsTheAddressAndDropsUserInfoQueryAndFragment) {
  struct Case {
    const char* url;
    const char* logged;
  };
  const Case cases[] = {
      {"http://user:password@host", "http://host"},
      {"https://user:p@ss@storage.example.com:8443/Public/tax_rates.json", "https://storage.example.com:8443/Public/tax_rates.json"},
      {"https://host/a?token=secret#part", "https://host/a"},
      {"https://host/path@with-at", "https://host/path@with-at"},
      {"https://storage.brannicgames.com/Public/exchange_rates.json", "https://storage.brannicgames.com/Public/exchange_rates.json"},
      {"mailto:support%2Bvantorel@brannicgames.com?subject=Log&body=the%20whole%20log", "mailto:support%2Bvantorel@brannicgames.com"},
      {"mailto:?subject=Log+1&body=", "mailto:"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Engine::UrlForLog(c.url), c.logged) << c.url;
}

TEST(UrlForLog, OpenUrlLogsTheLinkWithoutItsBody) {
  Engine::InMemoryEnvironment environment{{"DISPLAY", ":0"}};
  Engine::RecordingProcessLauncher launcher;
  Engine::UrlOpener opener{environment, launcher};
  Engine::UrlOpener::OverrideSystemForTests(&opener);
  Engine::ScopedLogCapture log;
  const std::string link = "mailto:help@example.org?subject=Bug&body=player%20secret";
  Engine::Application::OpenURL(link);
  Engine::UrlOpener::OverrideSystemForTests(nullptr);
  ASSERT_EQ(launcher.Launches().size(), 1u);
  EXPECT_EQ(launcher.Launches()[0].arguments.at(0), link) << "the mail client gets the whole link";
  EXPECT_TRUE(log->Contains("Open URL: mailto:help@example.org"));
  for (const auto& line : log->Messages()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}
