/*
 * Runs Modifier::DisableAfter and EnableAfter on a simulated engine and checks when a modifier
 * flips and who hears of it. The spans are measured in scaled game time, so they only run down as
 * the EngineHost steps frames. A switch changes the enabled flag and leaves the modifier in its
 * collection.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "battle/stats/ModifiableValue.hpp"
#include "battle/stats/Modifier.hpp"
#include "platform/loop/Time.hpp"
#include "tests/support/EngineHost.hpp"

using namespace Mirefield::RolePlay::Attributes;
using namespace std::chrono_literals;
using Vantorel::Testing::EngineHost;

TEST(TimedSwitch, DisableAfterCountsScaledGameTime) {
  struct Case {
    float timeScale;
    int expectedFrames;  // at 60 frames per second; -1: never within the limit
  };
  // 3000 ms is 180 frames at normal speed; half speed doubles that and double speed halves it. At
  // scale 0 game time stands still, so the 1000 frames run out and StepUntil gives -1.
  for (Case c : {Case{1.0f, 180}, Case{0.5f, 360}, Case{2.0f, 90}, Case{0.0f, -1}}) {
    EngineHost host;
    Engine::Time::SetTimeScale(c.timeScale);
    ModifiableValue<float> value(10.0f);
    auto bonus = Modifier::Plus(5.0f);
    value.modifiers().Add(bonus);
    Modifier::DisableAfter(bonus, 3000ms);

    int frames = host.StepUntil([&] { return value.value() == 10.0f; }, 1000);
    EXPECT_EQ(frames, c.expectedFrames) << "time scale " << c.timeScale;
    if (c.expectedFrames > 0) {
      EXPECT_EQ(value.modifiers().Count(), 1);  // switched off, not removed
    }
  }
}

TEST(TimedSwitch, ExpiryRaisesEnabledAndModifiers) {
  EngineHost host;
  ModifiableValue<float> value(1.0f);
  auto bonus = Modifier::Plus(1.0f);
  value.modifiers().Add(bonus);
  std::vector<std::string> names;
  value.PropertyChanged().Add([&](INotifyPropertyChanged*, std::string_view n) { names.emplace_back(n); });
  bonus->PropertyChanged().Add([&](INotifyPropertyChanged*, std::string_view n) { names.emplace_back(n); });

  Modifier::DisableAfter(bonus, 100ms);
  // 100 ms is 6 frames at 60 per second, so five must pass silently.
  host.StepFrames(5);
  EXPECT_TRUE(names.empty());
  host.StepFrame();
  // Both handlers write to one list, so the order counts too: the value reports its modifiers
  // before the bonus's own handler here is reached.
  EXPECT_EQ(names, (std::vector<std::string>{"modifiers", "enabled"}));
}

TEST(TimedSwitch, SwitchesRunInTheOrderTheirSpansEnd) {
  EngineHost host;
  auto bonus = Modifier::Plus(1.0f);
  std::vector<std::pair<int64_t, bool>> switches;
  bonus->PropertyChanged().Add([&](INotifyPropertyChanged*, std::string_view) {
    switches.emplace_back(Engine::Time::frameCount(), bonus->enabled());
  });

  // The longer span is requested first on purpose: order of request must not matter, only frames
  // 60 and 120.
  Modifier::EnableAfter(bonus, 2000ms);
  Modifier::DisableAfter(bonus, 1000ms);
  host.StepFrames(150);
  EXPECT_EQ(switches, (std::vector<std::pair<int64_t, bool>>{{60, false}, {120, true}}));
}

TEST(TimedSwitch, PendingSwitchKeepsTheModifierAfterItsHolderIsGone) {
  EngineHost host;
  std::weak_ptr<IModifier<float>> watch;
  {
    auto value = std::make_shared<ModifiableValue<float>>(1.0f);
    auto bonus = Modifier::Plus(1.0f);
    watch = bonus;
    value->modifiers().Add(bonus);
    Modifier::DisableAfter(bonus, 500ms);
  }
  // Both shared pointers ended with the scope, so only the pending switch can still hold the
  // bonus.
  ASSERT_FALSE(watch.expired());
  EXPECT_TRUE(watch.lock()->enabled());
  host.StepFrames(30);
  EXPECT_TRUE(watch.expired());  // switched, then released
}
