/*
 * Checks the values that depend on other values: bounded, derived, cast, combined into stats and
 * moving over time. Such a value listens to its sources, passes their notifications on and takes
 * its listeners off when it is destroyed, which the tests read from the sources' listener counts.
 * The interpolation tests need an EngineHost for the frames and a TestRoutineHost to run the
 * routines; a routine that is not started there writes nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/stats/BaseTotalStat.hpp"
#include "battle/stats/FlatPercentStat.hpp"
#include "battle/stats/ModifiableValue.hpp"
#include "battle/stats/Modifier.hpp"
#include "battle/stats/RawFinalStat.hpp"
#include "battle/stats/Value.hpp"
#include "battle/stats/ValueExtensions.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/battle/TestRoutineHost.hpp"

using namespace Mirefield::RolePlay::Attributes;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::TestRoutineHost;

namespace {

// Counts the notifications of an object.
std::shared_ptr<int> CountRaises(INotifyPropertyChanged& source) {
  // The counter is shared with the listener, so it can still be read after the source has been
  // destroyed.
  auto count = std::make_shared<int>(0);
  source.PropertyChanged().Add([count](INotifyPropertyChanged*, std::string_view) { ++*count; });
  return count;
}

// Every number written to a value, in order.
std::shared_ptr<std::vector<float>> RecordWrites(const std::shared_ptr<IReadOnlyValue<float>>& value) {
  auto writes = std::make_shared<std::vector<float>>();
  // The listener lives inside the value, so it holds a plain pointer; a shared one would make the
  // value own itself.
  IReadOnlyValue<float>* source = value.get();
  value->PropertyChanged().Add(
      [writes, source](INotifyPropertyChanged*, std::string_view) { writes->push_back(source->value()); });
  return writes;
}

}  // namespace

TEST(BoundedValue, ClampsFromTheFirstWriteOn) {
  auto bounded = Value<>::WithBounds(5, 0, 10);
  EXPECT_EQ(bounded->value(), 5);
  struct Write {
    int value;
    int reads;
  };
  for (Write w : {Write{12, 10}, Write{-3, 0}, Write{7, 7}}) {
    bounded->SetValue(w.value);
    EXPECT_EQ(bounded->value(), w.reads) << w.value;
  }

  // The starting number is not clamped: 15 reads as 15 until something is written. Writing the
  // value back to itself is enough to bring it to 10, with one notification.
  auto outside = Value<>::WithBounds(15, 0, 10);
  EXPECT_EQ(outside->value(), 15);
  auto raises = CountRaises(*outside);
  outside->SetValue(outside->value());
  EXPECT_EQ(outside->value(), 10);
  EXPECT_EQ(*raises, 1);

  // With the bounds crossed (lower 10, upper 0) the lower one has the last word: 5 is first cut to
  // 0 and then raised to 10.
  auto crossed = Value<>::WithBounds(5, 10, 0);
  for (int write : {5, -5, 20}) {
    crossed->SetValue(write);
    EXPECT_EQ(crossed->value(), 10) << write;  // the lower bound wins
  }
}

TEST(BoundedValue, BoundChangesClampAnew) {
  auto upper = std::make_shared<Value<float>>(10.0f);
  auto bounded = Value<>::WithBounds(8.0f, 0.0f, upper);
  bounded->SetValue(8.0f);
  auto raises = CountRaises(*bounded);

  // Lowering the bound clamps the stored 8 to 4 at once, without a write to the bounded value.
  upper->SetValue(4.0f);
  EXPECT_EQ(bounded->value(), 4.0f);
  EXPECT_EQ(*raises, 1);

  // The 8 is not remembered, so raising the bound again leaves 4. The listener is still told,
  // although the number is the same.
  upper->SetValue(10.0f);
  EXPECT_EQ(bounded->value(), 4.0f);  // the clamped number stays
  EXPECT_EQ(*raises, 2);

  // The bound outlives the value here; its listener has to be gone before the write below.
  bounded.reset();
  EXPECT_EQ(upper->PropertyChanged().Count(), 0u);
  upper->SetValue(1.0f);
}

TEST(DerivedValues, SelectAndZipFollowTheirSources) {
  auto v = std::make_shared<Value<int>>(3);
  auto doubled = ValueExtensions::Select(v, [](int x) { return x * 2; });
  EXPECT_EQ(doubled->value(), 6);
  auto raises = CountRaises(*doubled);
  v->SetValue(4);
  EXPECT_EQ(doubled->value(), 8);
  EXPECT_EQ(*raises, 1);

  auto w = std::make_shared<Value<float>>(0.5f);
  auto zipped = ValueExtensions::Zip(v, w, [](int a, float b) { return a * b; });
  auto zipRaises = CountRaises(*zipped);
  v->SetValue(6);
  w->SetValue(1.5f);
  // Writing the same number again still notifies: one raise from v and two from w make the three
  // expected, with 6 * 1.5 = 9 as the result.
  w->SetValue(1.5f);
  EXPECT_EQ(zipped->value(), 9.0f);
  EXPECT_EQ(*zipRaises, 3);

  // A derived value leaves its sources when it goes.
  EXPECT_EQ(v->PropertyChanged().Count(), 2u);
  doubled.reset();
  zipped.reset();
  EXPECT_EQ(v->PropertyChanged().Count(), 0u);
  EXPECT_EQ(w->PropertyChanged().Count(), 0u);
  v->SetValue(1);
}

TEST(DerivedValues, WritableSelectWritesThroughItsSetter) {
  auto celsius = std::make_shared<Value<double>>(100.0);
  // The first function reads (100 * 9 / 5 + 32 = 212), the second turns a written number back and
  // stores it in the source: (32 - 32) * 5 / 9 = 0.
  auto fahrenheit = ValueExtensions::Select(
      celsius, [](double c) { return c * 9 / 5 + 32; }, [](IValue<double>& c, double f) { c.SetValue((f - 32) * 5 / 9); });
  EXPECT_EQ(fahrenheit->value(), 212.0);
  auto raises = CountRaises(*fahrenheit);
  fahrenheit->SetValue(32.0);
  EXPECT_EQ(celsius->value(), 0.0);
  EXPECT_EQ(*raises, 1);  // through the source's notification, not by the write itself
}

TEST(DerivedValues, FromFuncRaisesOnlyThroughItsNotifier) {
  int source = 1;
  // Without a notifier the function is still called at each read, so the new number is seen, but
  // listeners hear nothing.
  auto silent = Value<>::FromFunc([&] { return source; });
  auto silentRaises = CountRaises(*silent);
  source = 2;
  EXPECT_EQ(silent->value(), 2);
  EXPECT_EQ(*silentRaises, 0);

  std::function<void()> notify;
  // The second function receives the callback that raises the notification; the test keeps it and
  // decides when to call it.
  auto told = Value<>::FromFunc([&] { return source * 10; }, [&](std::function<void()> n) { notify = std::move(n); });
  auto toldRaises = CountRaises(*told);
  notify();
  EXPECT_EQ(*toldRaises, 1);
  EXPECT_EQ(told->value(), 20);
  told.reset();
  notify();  // the value is gone: nothing to do

  int stored = 0;
  std::function<void()> notifyStored;
  auto writable = Value<>::FromFunc([&] { return stored; }, std::function<void(int)>([&](int x) { stored = x; }),
                                    [&](std::function<void()> n) { notifyStored = std::move(n); });
  auto writableRaises = CountRaises(*writable);
  // The write goes through the setter into stored and raises nothing by itself; listeners hear of
  // it when the notifier is called.
  writable->SetValue(5);
  EXPECT_EQ(writable->value(), 5);
  EXPECT_EQ(*writableRaises, 0);
  notifyStored();
  EXPECT_EQ(*writableRaises, 1);
}

TEST(OtherModifiers, CastingConvertsBothWays) {
  auto plusOne = Modifier::Plus(1);
  // The float is rounded to an int, modified and converted back. Ties go to the even neighbour:
  // 2.5 becomes 2 and gives 3, while 3.5 becomes 4 and gives 5.
  auto cast = ValueExtensions::Cast<float>(plusOne);
  EXPECT_EQ(cast->Modify(2.5f), 3.0f);  // 2.5 becomes 2 (ties to even), plus 1
  EXPECT_EQ(cast->Modify(3.5f), 5.0f);

  // Modify does not look at the switch; skipping a disabled modifier is the list's work. Switching
  // the wrapped modifier therefore changes no result here, but the cast passes it on as a
  // notification.
  plusOne->SetEnabled(false);  // the wrapped modifier's switch is not the casting one's
  EXPECT_EQ(cast->Modify(2.5f), 3.0f);
  auto contextRaises = CountRaises(*cast);
  plusOne->SetEnabled(true);
  EXPECT_EQ(*contextRaises, 1);

  ModifiableValue<float> value(2.5f);
  value.modifiers().Add(cast);
  cast->SetEnabled(false);
  EXPECT_EQ(value.value(), 2.5f);

  // 3e9 is beyond the largest int, 2147483647, and the conversion throws instead of wrapping.
  EXPECT_THROW(cast->Modify(3e9f), std::overflow_error);
}

TEST(OtherModifiers, FunctionModifierAndItsNotifier) {
  std::function<void()> notify;
  float factor = 2.0f;
  // factor is captured by reference, so a fold sees its current number; notify is what tells the
  // holder that it changed.
  auto scaled = Modifier::FromFunc<float>([&](float x) { return x * factor; },
                                          [&](std::function<void()> n) { notify = std::move(n); }, "x*factor");
  EXPECT_EQ(scaled->ToString(), "x*factor");
  ModifiableValue<float> value(3.0f);
  value.modifiers().Add(scaled);
  EXPECT_EQ(value.value(), 6.0f);

  std::vector<std::string> names;
  value.PropertyChanged().Add([&](INotifyPropertyChanged*, std::string_view n) { names.emplace_back(n); });
  factor = 3.0f;
  notify();
  EXPECT_EQ(names, std::vector<std::string>{"modifiers"});
  EXPECT_EQ(value.value(), 9.0f);
}

TEST(SampleStats, CombineTheirInnerValuesByPriority) {
  FlatPercentStat<float> flatPercent(10.0f);
  flatPercent.flat->modifiers().Add(Modifier::Plus(5.0f));
  // The flat part comes before the percentage: (10 + 5) * 1.5 = 22.5. The untouched percentTimes
  // leaves the result as it is.
  flatPercent.percentAdd->initial()->SetValue(1.5f);
  EXPECT_EQ(flatPercent.value(), 22.5f);
  EXPECT_EQ(static_cast<int>(FlatPercentStat<float>::Priority::PercentTimes), 300);

  BaseTotalStat<int> baseTotal(10);
  baseTotal.baseValueTimes->initial()->SetValue(2);
  baseTotal.baseValuePlus->initial()->SetValue(3);
  baseTotal.totalValueTimes->initial()->SetValue(4);
  baseTotal.totalValuePlus->initial()->SetValue(5);
  // Step by step: 10 * 2 = 20, plus 3 is 23, times 4 is 92, plus 5 is 97.
  EXPECT_EQ(baseTotal.value(), ((10 * 2) + 3) * 4 + 5);

  RawFinalStat<double> rawFinal(1.0);
  rawFinal.rawBonusesPlus->initial()->SetValue(1.0);
  rawFinal.rawBonusesTimes->initial()->SetValue(3.0);
  rawFinal.finalBonusesPlus->initial()->SetValue(4.0);
  rawFinal.finalBonusesTimes->initial()->SetValue(0.5);
  EXPECT_EQ(rawFinal.value(), (((1.0 + 1.0) * 3.0) + 4.0) * 0.5);
  EXPECT_EQ(RawFinalStat<double>::one(), 1.0);

  std::vector<std::string> names;
  flatPercent.PropertyChanged().Add([&](INotifyPropertyChanged*, std::string_view n) { names.emplace_back(n); });
  // A change deep inside an inner value reaches the stat's listeners as a single "modifiers", and
  // the result doubles from 22.5 to 45.
  flatPercent.percentTimes->modifiers().Add(Modifier::Times(2.0f));
  EXPECT_EQ(names, std::vector<std::string>{"modifiers"});
  EXPECT_EQ(flatPercent.value(), 45.0f);
}

TEST(Interpolation, LerpToGlidesAndEndsExactlyOnTheTarget) {
  EngineHost host;
  auto host2 = std::make_shared<TestRoutineHost>();
  auto value = std::make_shared<Value<float>>(0.0f);
  auto writes = RecordWrites(value);
  Routine routine = ValueExtensions::LerpTo(value, 10.0f, 2.0f);
  host.StepFrames(3);
  EXPECT_TRUE(writes->empty());  // nothing happens until it is run

  // The routine runs up to its first wait inside this call, so the starting number is written
  // before a frame has passed.
  host2->StartRoutine(routine);
  ASSERT_EQ(writes->size(), 1u);
  EXPECT_EQ(writes->back(), 0.0f);
  // Sixty frames are one second, half of the two-second glide from 0 to 10.
  host.StepFrames(60);
  EXPECT_NEAR(value->value(), 5.0f, 0.01f);
  // 130 frames in total, a little past the 120 of the glide, so that the last write has certainly
  // happened and must be exactly 10.
  host.StepFrames(70);
  EXPECT_EQ(value->value(), 10.0f);
  EXPECT_EQ(writes->back(), 10.0f);
  size_t total = writes->size();
  host.StepFrames(10);
  EXPECT_EQ(writes->size(), total);  // ended
}

TEST(Interpolation, PeriodAndZeroDurationAndStopping) {
  EngineHost host;
  auto routines = std::make_shared<TestRoutineHost>();

  auto stepped = std::make_shared<Value<float>>(0.0f);
  auto steppedWrites = RecordWrites(stepped);
  routines->StartRoutine(ValueExtensions::LerpTo(stepped, 1.0f, 1.0f, 0.25f));
  host.StepFrames(120);
  EXPECT_EQ(stepped->value(), 1.0f);
  EXPECT_LE(steppedWrites->size(), 7u);  // once per quarter second, not every frame

  auto instant = std::make_shared<Value<float>>(3.0f);
  // A duration of zero writes the target during StartRoutine, with no frame stepped.
  routines->StartRoutine(ValueExtensions::LerpTo(instant, 9.0f, 0.0f));
  EXPECT_EQ(instant->value(), 9.0f);

  auto stopped = std::make_shared<Value<float>>(0.0f);
  routines->StartRoutine(ValueExtensions::LerpTo(stopped, 10.0f, 1.0f));
  host.StepFrames(30);
  // Stopping leaves the value where the glide had brought it; it neither jumps to the target nor
  // goes back.
  routines->StopAllRoutines();
  float atStop = stopped->value();
  host.StepFrames(60);
  EXPECT_EQ(stopped->value(), atStop);
  EXPECT_LT(atStop, 10.0f);
}

TEST(Interpolation, LerpOnChangeFollowsItsSourceWhileTheComponentLives) {
  EngineHost host;
  auto routines = std::make_shared<TestRoutineHost>();
  auto source = std::make_shared<Value<float>>(2.0f);
  auto follower = ValueExtensions::LerpOnChange(source, routines, 1.0f);
  EXPECT_EQ(follower->value(), 2.0f);

  source->SetValue(12.0f);
  // Half of the one-second glide from 2 to 12 is over, so the follower is near 7.
  host.StepFrames(30);
  EXPECT_NEAR(follower->value(), 7.0f, 0.5f);
  source->SetValue(2.0f);  // a second glide starts; the first one is not stopped
  EXPECT_EQ(routines->started, 2);
  // Both glides write to the follower for a while. The first ends 30 frames from now and the
  // second after 60, so the second has the last word and 2 remains.
  host.StepFrames(90);
  EXPECT_EQ(follower->value(), 2.0f);

  // With the component gone, a change of the source starts no glide and the follower keeps its
  // number.
  routines.reset();
  source->SetValue(50.0f);
  host.StepFrames(60);
  EXPECT_EQ(follower->value(), 2.0f);

  follower.reset();
  EXPECT_EQ(source->PropertyChanged().Count(), 0u);
}
