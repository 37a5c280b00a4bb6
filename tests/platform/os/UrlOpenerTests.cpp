#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drivers/IVideoDriver.hpp"
#include "platform/os/DesktopDisplay.hpp"
#include "platform/os/InMemoryEnvironment.hpp"
#include "platform/os/RecordingProcessLauncher.hpp"
#include "platform/os/UrlOpener.hpp"

using Engine::InMemoryEnvironment;
using Engine::RecordingProcessLauncher;
using Engine::UrlOpener;

namespace {

struct DisplayCase {
  InMemoryEnvironment environment;
  // The expected verdict for this environment.
  bool display;
};

std::vector<DisplayCase> DisplayCases() {
  return {
      {{}, false},
      {{{"HOME", "/home/player"}}, false},
      {{{"DISPLAY", ":0"}}, true},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
      {{{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-1"}}, true},
      // Set but empty still counts as set, as it always has.
      {{{"DISPLAY", ""}}, true},
  };
}

}  // namespace

TEST(UrlOpener, HandsTheUrlToTheDesktopHandlerAsItsOneArgumentOnlyWhereADisplayIsSet) {
  // Spaces, quotes and shell characters must arrive unchanged inside a single argument; splitting
  // or expanding any of them would fail the comparison below.
  const std::string url = "https://example.test/page?a=1&b=two words; rm -rf ~ $(id) `id`";
  for (const auto& c : DisplayCases()) {
    RecordingProcessLauncher launcher;
    UrlOpener opener(c.environment, launcher);
    EXPECT_EQ(opener.Open(url), c.display);
    if (!c.display) {
      EXPECT_TRUE(launcher.Launches().empty());
      // Nothing was launched, so there is no entry for the checks below to look at.
      continue;
    }
    ASSERT_EQ(launcher.Launches().size(), 1u);
    EXPECT_EQ(launcher.Launches()[0].program, "xdg-open");
    EXPECT_EQ(launcher.Launches()[0].arguments, std::vector<std::string>{url});
  }
}

TEST(VideoDriver, WithoutADisplayInTheEnvironmentTheGameRunsHeadless) {
  for (const auto& c : DisplayCases()) {
    EXPECT_EQ(Engine::HasDesktopDisplay(c.environment), c.display);
    if (c.display) continue;  // a real window is not what a test opens
    std::string reason;
    auto driver = Engine::CreateVideoDriver(false, reason, c.environment);
    ASSERT_NE(driver, nullptr);
    EXPECT_FALSE(driver->HasDisplay());
    EXPECT_EQ(reason, "no display is set (DISPLAY/WAYLAND_DISPLAY)");
  }
  // A display is set here, so the headless result can come only from the flag, and the reason has
  // to name the flag instead of the environment.
  InMemoryEnvironment withDisplay{{"DISPLAY", ":0"}};
  std::string reason;
  auto forced = Engine::CreateVideoDriver(true, reason, withDisplay);
  EXPECT_FALSE(forced->HasDisplay());
  EXPECT_EQ(reason, "--headless was given");
}
