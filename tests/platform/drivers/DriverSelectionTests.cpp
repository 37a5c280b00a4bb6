/*
 * Opens video and audio drivers from a name, a request and a faked environment, and compares both
 * the outcome and the reason text that comes back with it. The closing test swaps the real drivers
 * for a small registry of ints, whose request flags can make the better driver unsuitable or
 * unable to open. That reaches the fallback path, where the reason for passing over one driver is
 * handed on to the next. Each table row makes its own request, so rows do not depend on their
 * order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/drivers/DriverRegistry.hpp"
#include "platform/drivers/IAudioDriver.hpp"
#include "platform/drivers/IVideoDriver.hpp"
#include "platform/os/InMemoryEnvironment.hpp"

namespace {

using Engine::InMemoryEnvironment;

TEST(DriverSelection, EachKindListsItsDriversHighestPriorityFirst) {
  EXPECT_EQ(Engine::VideoDriverNames(), (std::vector<std::string>{"sdl", "offscreen", "null"}));
  EXPECT_EQ(Engine::AudioDriverNames(), (std::vector<std::string>{"sdl", "null"}));
}

// None of these opens a window or a sound device: a test machine may have both.
TEST(DriverSelection, TheVideoDriverIsChosenByNameOrByWhatSuitsTheRun) {
  const InMemoryEnvironment noDisplay;
  // The request carries this environment, so rows can differ in DISPLAY without changing the
  // variables of the test process.
  const InMemoryEnvironment display{{"DISPLAY", ":0"}};
  struct Case {
    const char* name;
    bool headless;
    const InMemoryEnvironment* environment;
    bool opens;
    const char* reason;
  };
  // The first row forces headless although a display is set, and the third names a driver although
  // one is set: both win over the display. In the last row 'Null' is not 'null', as names are
  // case-sensitive, and forcing headless does not rescue an unknown name.
  const Case cases[] = {
      {"", true, &display, true, "--headless was given"},
      {"", false, &noDisplay, true, "no display is set (DISPLAY/WAYLAND_DISPLAY)"},
      {"null", false, &display, true, "--video null was given"},
      {"metal", false, &display, false, "no driver is named 'metal'"},
      {"Null", true, &noDisplay, false, "no driver is named 'Null'"},
  };
  for (const Case& c : cases) {
    Engine::VideoRequest request;
    request.forceHeadless = c.headless;
    request.environment = c.environment;
    std::string reason;
    auto driver = Engine::OpenVideoDriver(c.name, request, reason);
    EXPECT_EQ(driver != nullptr, c.opens) << c.name << ", " << reason;
    if (driver) {
      EXPECT_FALSE(driver->HasDisplay()) << c.name;
    }
    EXPECT_EQ(reason, c.reason) << "'" << c.name << "'";
  }
}

TEST(DriverSelection, TheAudioDriverIsChosenByNameOrFallsSilent) {
  struct Case {
    const char* name;
    bool opens;
    const char* reason;
  };
  // Every row forces headless, yet for 'null' the reason cites the name: an explicit choice is
  // reported ahead of the headless flag.
  const Case cases[] = {
      {"", true, "silent: --headless was given"},
      {"null", true, "--audio null was given"},
      {"alsa", false, "no driver is named 'alsa'"},
  };
  for (const Case& c : cases) {
    Engine::AudioRequest request;
    request.forceHeadless = true;
    std::string reason;
    auto backend = Engine::OpenAudioDriver(c.name, request, reason);
    EXPECT_EQ(backend != nullptr, c.opens) << c.name;
    EXPECT_EQ(reason, c.reason) << "'" << c.name << "'";
  }
}

// The registry's own rules, over drivers that are plain numbers.
TEST(DriverSelection, TheBestDriverIsTheHighestPriorityOneThatSuitsAndOpens) {
  struct Request {
    bool fastSuits = true;
    bool fastOpens = true;
  };
  using Registry = Engine::DriverRegistry<int, Request>;
  // The slow driver is listed first with priority 1 and the fast one second with 5, so a result
  // that puts fast first must come from the priorities, not from the order given here.
  const Registry registry({
      {"slow", 1, [](const Request&, std::string&) { return true; },
       [](const Request&, std::string& reason) {
         // On entry the string holds why the better driver was passed over, so it is extended, not
         // overwritten: 'fast did not open' becomes 'slow because fast did not open'.
         reason = "slow because " + reason;
         return std::make_unique<int>(1);
       }},
      {"fast", 5,
       [](const Request& request, std::string& why) {
         if (!request.fastSuits) why = "fast does not suit";
         return request.fastSuits;
       },
       [](const Request& request, std::string& reason) -> std::unique_ptr<int> {
         if (!request.fastOpens) {
           reason = "fast did not open";
           return nullptr;
         }
         reason = "fast opened";
         return std::make_unique<int>(5);
       }},
  });
  struct Case {
    Request request;
    int chosen;
    const char* reason;
  };
  const Case cases[] = {
      {{true, true}, 5, "fast opened"},
      {{false, true}, 1, "slow because fast does not suit"},
      {{true, false}, 1, "slow because fast did not open"},
  };
  for (const Case& c : cases) {
    auto opened = registry.OpenBest(c.request);
    ASSERT_NE(opened.driver, nullptr) << c.reason;
    EXPECT_EQ(*opened.driver, c.chosen) << c.reason;
    EXPECT_EQ(opened.reason, c.reason);
  }
  EXPECT_EQ(registry.Names(), (std::vector<std::string>{"fast", "slow"}));
  // A named driver is opened whether or not it suits, and fails rather than falls back.
  auto named = registry.OpenNamed("fast", Request{false, false});
  EXPECT_EQ(named.driver, nullptr);
  // Both flags are false here. Had suitability been asked, the reason would read 'fast does not
  // suit'.
  EXPECT_EQ(named.reason, "fast did not open");
  EXPECT_TRUE(registry.Knows("slow"));
  EXPECT_FALSE(registry.Knows("medium"));
}

}  // namespace
