/*
 * Pins down how a value with modifiers is computed and when it tells its listeners. A read starts
 * from the initial value and folds the enabled modifiers over it, by priority and then by
 * insertion number. Changes travel the other way: an operand notifies its modifier, the modifier
 * notifies the lists that hold it, and the value raises "initial" or "modifiers". The tests also
 * cover failing modifiers, removal of listeners and lifetimes on both sides.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/stats/ModifiableValue.hpp"
#include "battle/stats/Modifier.hpp"
#include "battle/stats/NotImplementedException.hpp"
#include "battle/stats/ValueExtensions.hpp"

using namespace Mirefield::RolePlay::Attributes;

namespace {

using FloatModifier = std::shared_ptr<IModifier<float>>;

// Every notification name an object raises, in order.
std::shared_ptr<std::vector<std::string>> RecordNames(INotifyPropertyChanged& source) {
  // The listener and the caller share the vector, so the names can still be read after the source
  // is gone.
  auto names = std::make_shared<std::vector<std::string>>();
  source.PropertyChanged().Add([names](INotifyPropertyChanged*, std::string_view name) { names->emplace_back(name); });
  return names;
}

// Holds a factory instead of a modifier, so that a new one is made when the case is run.
struct Added {
  int priority;
  std::function<FloatModifier()> make;
};

}  // namespace

// Lower priorities are applied first, and equal ones in the order they were added. Plus 5 at
// priority 0 and times 2 at -1 give 10 * 2 + 5 = 25, although the plus was added first; with the
// times at 5 it is (10 + 5) * 2 = 30.
TEST(ModifiableValue, FoldsByPriorityThenInsertion) {
  struct Case {
    const char* what;
    float initial;
    std::vector<Added> modifiers;
    float expected;
  };
  auto plus5 = [] { return Modifier::Plus(5.0f); };
  auto times2 = [] { return Modifier::Times(2.0f); };
  std::vector<Case> cases{
      {"no modifier", 10, {}, 10},
      {"plus then times", 10, {{0, plus5}, {0, times2}}, 30},
      {"times then plus", 10, {{0, times2}, {0, plus5}}, 25},
      {"priority -1 added last comes first", 10, {{0, plus5}, {-1, times2}}, 25},
      {"higher priority added first comes last", 10, {{5, times2}, {0, plus5}}, 30},
      {"substitute replaces", 10, {{0, plus5}, {0, [] { return Modifier::Substitute(3.0f); }}}, 3},
      {"after a substitute", 10,
       {{0, plus5}, {0, [] { return Modifier::Substitute(3.0f); }}, {0, [] { return Modifier::Plus(1.0f); }}}, 4},
      {"minus", 10, {{0, [] { return Modifier::Minus(4.0f); }}}, 6},
      {"float divide", 10, {{0, [] { return Modifier::Divide(4.0f); }}}, 2.5f},
      {"float divide by zero", 10, {{0, [] { return Modifier::Divide(0.0f); }}},
       std::numeric_limits<float>::infinity()},
  };
  for (const auto& c : cases) {
    ModifiableValue<float> value(c.initial);
    for (const auto& added : c.modifiers) value.modifiers().Add(added.priority, added.make());
    EXPECT_EQ(value.value(), c.expected) << c.what;
  }

  // Zero divided by zero needs a check of its own: NaN is unequal to itself, so it could not stand
  // as an expected number in the table.
  ModifiableValue<float> zero(0.0f);
  zero.modifiers().Add(Modifier::Divide(0.0f));
  EXPECT_TRUE(std::isnan(zero.value()));
}

// Integer division drops the fraction towards zero, so -7 / 2 is -3 and not -4. A zero divisor
// gives 0 instead of ending the process, and the smallest int divided by -1 stays the smallest
// int.
TEST(ModifiableValue, IntegersTruncateAndDivideByZeroGivesZero) {
  struct Case {
    int initial;
    int divisor;
    int expected;
  };
  for (Case c : {Case{10, 4, 2}, Case{-7, 2, -3}, Case{10, 0, 0}, Case{std::numeric_limits<int>::min(), -1,
                                                                       std::numeric_limits<int>::min()}}) {
    ModifiableValue<int> value(c.initial);
    value.modifiers().Add(Modifier::Divide(c.divisor));
    EXPECT_EQ(value.value(), c.expected) << c.initial << " / " << c.divisor;
  }

  // Addition wraps around: the largest int plus 1 reads as the smallest.
  ModifiableValue<int> largest(std::numeric_limits<int>::max());
  largest.modifiers().Add(Modifier::Plus(1));
  EXPECT_EQ(largest.value(), std::numeric_limits<int>::min());
}

TEST(ModifiableValue, DisablingSkipsAModifierInItsOldPlace) {
  ModifiableValue<float> value(10.0f);
  auto plus = Modifier::Plus(5.0f);
  value.modifiers().Add(plus);
  value.modifiers().Add(Modifier::Times(2.0f));

  // With the plus off the fold is 10 * 2 = 20. The modifier still counts as part of the list and
  // keeps its insertion number, which is why switching it on again gives (10 + 5) * 2 and not 10 *
  // 2 + 5.
  plus->SetEnabled(false);
  EXPECT_EQ(value.value(), 20);
  EXPECT_EQ(value.modifiers().Count(), 2);
  EXPECT_TRUE(value.modifiers().Contains(plus));

  plus->SetEnabled(true);
  EXPECT_EQ(value.value(), 30);  // still before the multiplication
}

// One modifier sits in two lists here, so a single switch has to reach both values.
TEST(ModifiableValue, SwitchingRaisesOnlyOnARealChangeOnEveryHolder) {
  ModifiableValue<float> first(1.0f);
  ModifiableValue<float> second(2.0f);
  auto modifier = Modifier::Plus(1.0f);
  first.modifiers().Add(modifier);
  second.modifiers().Add(modifier);
  auto onModifier = RecordNames(*modifier);
  auto onFirst = RecordNames(first);
  auto onSecond = RecordNames(second);

  // A modifier starts enabled, so this changes nothing and must stay silent all the way up.
  modifier->SetEnabled(true);
  EXPECT_TRUE(onModifier->empty());
  EXPECT_TRUE(onFirst->empty());

  modifier->SetEnabled(false);
  EXPECT_EQ(*onModifier, std::vector<std::string>{"enabled"});
  EXPECT_EQ(*onFirst, std::vector<std::string>{"modifiers"});
  EXPECT_EQ(*onSecond, std::vector<std::string>{"modifiers"});
}

// A notification means that an input was touched, not that the result differs. Listeners therefore
// have to expect calls after which the value reads the same.
TEST(ModifiableValue, NotificationsFollowInputsNotTheResult) {
  ModifiableValue<float> value(10.0f);
  auto names = RecordNames(value);

  value.modifiers().Clear();  // already empty
  EXPECT_EQ(*names, std::vector<std::string>{"modifiers"});

  auto disabled = Modifier::Plus(3.0f);
  disabled->SetEnabled(false);
  // Adding a disabled modifier leaves the result at 10 but still raises "modifiers", the second
  // name after the one from Clear.
  value.modifiers().Add(disabled);
  EXPECT_EQ(value.value(), 10);
  EXPECT_EQ(names->size(), 2u);

  names->clear();
  value.initial()->SetValue(10.0f);  // the same number
  EXPECT_EQ(*names, std::vector<std::string>{"initial"});

  names->clear();
  // A Remove that finds nothing returns false and, unlike Clear on an empty list, raises nothing.
  EXPECT_FALSE(value.modifiers().Remove(Modifier::Plus(1.0f)));
  EXPECT_TRUE(names->empty());
}

TEST(ModifiableValue, InsertionNumbersKeepGrowingAfterClear) {
  ModifiableValue<float> value(1.0f);
  value.modifiers().Add(Modifier::Plus(1.0f));
  value.modifiers().Add(Modifier::Plus(2.0f));
  value.modifiers().Clear();
  // The first two modifiers took the insertion numbers 1 and 2. Clear does not start the count
  // again, so this one gets 3.
  value.modifiers().Add(7, Modifier::Plus(3.0f));

  using List = ModifiableValue<float>::ModifiersSortedList;
  ASSERT_EQ(value.modifiers().Keys().size(), 1u);
  EXPECT_EQ(value.modifiers().Keys()[0].priority, 7);
  EXPECT_EQ(value.modifiers().Keys()[0].insertion, 3);
  // Priority decides first, so {0, 9} sorts before {1, 1} despite its higher insertion number; the
  // insertion number only settles equal priorities.
  EXPECT_LT(List::Compare({0, 9}, {1, 1}), 0);
  EXPECT_GT(List::Compare({1, 2}, {1, 1}), 0);
}

TEST(ModifiableValue, ContextIsReadAtEveryFoldAndItsChangesPassOn) {
  auto operand = std::make_shared<Value<float>>(5.0f);
  auto modifier = Modifier::Plus(operand);
  ModifiableValue<float> value(10.0f);
  value.modifiers().Add(modifier);
  auto onModifier = RecordNames(*modifier);
  auto onValue = RecordNames(value);

  // The modifier holds the operand itself, not a copy of its number, so the next fold gives 10 + 7
  // = 17. The change is renamed on its way: "context" on the modifier, "modifiers" on the value.
  operand->SetValue(7.0f);
  EXPECT_EQ(value.value(), 17);
  EXPECT_EQ(*onModifier, std::vector<std::string>{"context"});
  EXPECT_EQ(*onValue, std::vector<std::string>{"modifiers"});

  // Dispose ends the listening, not the reading: the operand's next change raises nothing, yet the
  // fold gives 10 + 8 = 18.
  modifier->Dispose();
  operand->SetValue(8.0f);
  EXPECT_EQ(onModifier->size(), 1u);  // no longer followed, though still read
  EXPECT_EQ(value.value(), 18);
}

TEST(ModifiableValue, SameModifierTwiceFoldsTwiceAndIsListenedToOnce) {
  ModifiableValue<float> value(10.0f);
  auto plus = Modifier::Plus(5.0f);
  value.modifiers().Add(plus);
  value.modifiers().Add(plus);
  EXPECT_EQ(value.value(), 20);
  // Two occurrences share one listener, so a switch raises one notification on the value instead
  // of two.
  EXPECT_EQ(plus->PropertyChanged().Count(), 1u);

  auto names = RecordNames(value);
  plus->SetEnabled(false);
  EXPECT_EQ(names->size(), 1u);
  plus->SetEnabled(true);

  // Takes out one occurrence, leaving 10 + 5 = 15, and with it the single listener that both
  // shared.
  EXPECT_TRUE(value.modifiers().Remove(plus));
  EXPECT_EQ(value.modifiers().Count(), 1);
  EXPECT_EQ(value.value(), 15);
  names->clear();
  plus->SetEnabled(false);  // the remaining occurrence counts, but is no longer listened to
  EXPECT_TRUE(names->empty());
  EXPECT_EQ(value.value(), 10);
}

TEST(ModifiableValue, ListenersAreRemovedByTheirOwnHandle) {
  auto value = ModifiableValue<>::FromValue(1.0f);
  int first = 0;
  int second = 0;
  // Makes a listener that counts into the given variable by reference; its generic parameter
  // accepts whatever OnChange passes.
  auto counter = [](int& calls) { return [&calls](auto&) { ++calls; }; };
  ActionDisposable firstHandle = ValueExtensions::OnChange(value, counter(first));
  ActionDisposable secondHandle = ValueExtensions::OnChange(value, counter(second));

  value->initial()->SetValue(2.0f);
  firstHandle.Dispose();
  // The first handle is disposed by now, so this change reaches the second listener alone: the
  // counts are 1 and 2.
  value->modifiers().Add(Modifier::Plus(1.0f));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);

  firstHandle.Dispose();  // a second Dispose removes nothing else
  value->modifiers().Clear();
  EXPECT_EQ(second, 3);
}

TEST(ModifiableValue, CollectionOperations) {
  ModifiableValue<float> value(0.0f);
  auto a = Modifier::Plus(1.0f);
  auto b = Modifier::Plus(2.0f);
  // Added in reverse on purpose: iteration must follow priority and give a before b.
  value.modifiers().Add(1, b);
  value.modifiers().Add(0, a);
  EXPECT_FALSE(value.modifiers().IsReadOnly());

  std::vector<FloatModifier> order(value.modifiers().begin(), value.modifiers().end());
  EXPECT_EQ(order, (std::vector<FloatModifier>{a, b}));

  std::vector<FloatModifier> array(3);
  // Copying starts at index 1 and leaves slot 0 null. Starting at 2 would need four slots for the
  // two modifiers, so that is refused.
  value.modifiers().CopyTo(array, 1);
  EXPECT_EQ(array, (std::vector<FloatModifier>{nullptr, a, b}));
  EXPECT_THROW(value.modifiers().CopyTo(array, 2), std::out_of_range);
  EXPECT_THROW(value.modifiers().CopyTo(array, -1), std::out_of_range);
  EXPECT_THROW(value.modifiers().Add(nullptr), std::invalid_argument);
}

TEST(ModifiableValue, FailingModifierReachesTheReaderAndLeavesTheList) {
  ModifiableValue<float> value(10.0f);
  value.modifiers().Add(Modifier::Plus(1.0f));
  // Built directly instead of through Modifier's factories, so it has no operation: its symbol is
  // '?' and applying it throws.
  auto unset = std::make_shared<NumericalModifier<IReadOnlyValue<float>, float>>(
      std::make_shared<ReadOnlyValue<float>>(2.0f));
  EXPECT_EQ(unset->symbol(), u'?');
  value.modifiers().Add(unset);

  // The exception passes through the read to the caller and leaves both modifiers in the list.
  // Switching the failing one off is enough to read 10 + 1 = 11.
  EXPECT_THROW(value.value(), NotImplementedException);
  EXPECT_EQ(value.modifiers().Count(), 2);
  unset->SetEnabled(false);
  EXPECT_EQ(value.value(), 11);
}

// The number type is looked up when the modifier is applied, so building one for an unsupported
// type succeeds and the error comes later. GetOp makes the same lookup directly and throws at
// once.
TEST(ModifiableValue, UnsupportedNumberTypeIsRefusedWhenApplied) {
  auto modifier = Modifier::Plus(int64_t{5});  // built fine
  try {
    modifier->Modify(1);
    FAIL() << "expected a refusal";
  } catch (const NotImplementedException& e) {
    EXPECT_STREQ(e.what(), "No IOperator<T> implementation for type long.");
  }
  EXPECT_THROW(Modifier::GetOp<short>(), NotImplementedException);
  EXPECT_EQ(Modifier::GetOp<int32_t>().one(), 1);
}

TEST(ModifiableValue, ModifierThatChangesOrReadsItsOwnListIsRefused) {
  auto value = std::make_shared<ModifiableValue<float>>(1.0f);
  // The value owns its list, the list its modifiers and a modifier its function. A shared pointer
  // captured in that function would close the circle and keep the value alive for good.
  std::weak_ptr<ModifiableValue<float>> weak = value;
  auto adds = Modifier::FromFunc<float>([weak](float x) {
    weak.lock()->modifiers().Add(Modifier::Plus(1.0f));
    return x;
  });
  value->modifiers().Add(adds);
  // The fold refuses the nested Add, and the count of 1 shows that nothing was inserted.
  EXPECT_THROW(value->value(), std::logic_error);
  EXPECT_EQ(value->modifiers().Count(), 1);

  value->modifiers().Clear();
  // This modifier reads the value it is part of, which would recurse without end if the nested
  // read were not refused.
  value->modifiers().Add(Modifier::FromFunc<float>([weak](float x) { return x + weak.lock()->value(); }));
  EXPECT_THROW(value->value(), std::logic_error);
  value->modifiers().Clear();
  EXPECT_EQ(value->value(), 1);  // usable again afterwards
}

TEST(ModifiableValue, ModifiersAndContextsMayOutliveTheirHolders) {
  auto operand = std::make_shared<Value<float>>(1.0f);
  auto modifier = Modifier::Plus(operand);
  {
    ModifiableValue<float> value(1.0f);
    value.modifiers().Add(modifier);
  }
  // The destroyed value took its listener off the modifier, so the switch below calls nothing that
  // is gone.
  EXPECT_EQ(modifier->PropertyChanged().Count(), 0u);
  modifier->SetEnabled(false);  // nobody left to tell
  // This drops the last reference to the modifier, which in turn has to stop listening to the
  // operand.
  modifier.reset();
  EXPECT_EQ(operand->PropertyChanged().Count(), 0u);
  operand->SetValue(2.0f);
}

TEST(ModifiableValue, DebugTextShowsTheWholeFold) {
  ModifiableValue<float> value(10.0f);
  value.modifiers().Add(Modifier::Plus(5.0f));
  value.modifiers().Add(Modifier::Times(2.0f, "double"));
  auto off = Modifier::Minus(0.5f);
  off->SetEnabled(false);
  value.modifiers().Add(off);
  value.modifiers().Add(Modifier::FromFunc<float>([](float x) { return x; }));

  EXPECT_EQ(value.ToString(), "30");
  EXPECT_EQ(value.ToString(false), "30");
  // The text lists the modifiers in fold order, each name in quotes before its operation. The
  // disabled -0.5 is shown as well, although the result, (10 + 5) * 2 = 30, leaves it out.
  EXPECT_EQ(value.ToString(true), " \"base\" 10 +5 \"double\" *2 -0.5 ?f() -> 30");
}

// The value works on the very object it is given, so a write to that object shows through. The
// static type of the pointer decides whether initial() is writable, as the static_asserts check.
TEST(ModifiableValue, FromValueKeepsTheGivenInitialObject) {
  auto writable = std::make_shared<Value<double>>(2.0);
  auto overWritable = ModifiableValue<>::FromValue(writable);
  static_assert(std::is_same_v<decltype(overWritable), std::shared_ptr<ModifiableValue<IValue<double>, double>>>);
  EXPECT_EQ(overWritable->initial().get(), writable.get());
  writable->SetValue(3.0);
  EXPECT_EQ(overWritable->value(), 3.0);

  std::shared_ptr<IReadOnlyValue<double>> readOnly = std::make_shared<ReadOnlyValue<double>>(4.0);
  auto overReadOnly = ModifiableValue<>::FromValue(readOnly);
  static_assert(
      std::is_same_v<decltype(overReadOnly), std::shared_ptr<ModifiableValue<IReadOnlyValue<double>, double>>>);
  overReadOnly->modifiers().Add(Modifier::Times(0.5));
  EXPECT_EQ(overReadOnly->value(), 2.0);

  // Without an initial value the type's zero is used.
  ModifiableValue<int> empty;
  EXPECT_EQ(empty.value(), 0);
}
