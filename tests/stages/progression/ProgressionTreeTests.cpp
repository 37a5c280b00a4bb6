/*
 * Exercises the progression elements purely in memory: flags, counters, capped counters and the
 * compounds that group them. State is worked out when asked for, from the element's own completion
 * and that of its predecessor, so changing one element can unlock another. Compounds pass progress
 * on to their children and derive their own totals from them.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "stages/progression/BoolProgression.hpp"
#include "stages/progression/CappedIntProgression.hpp"
#include "stages/progression/CompoundProgression.hpp"
#include "stages/progression/IntProgression.hpp"

namespace {

using ProgressionSystem::BoolProgression;
using ProgressionSystem::CappedIntProgression;
using ProgressionSystem::CompoundProgression;
using ProgressionSystem::IntProgression;
using ProgressionSystem::ProgressionState;

TEST(ProgressionTree, StateFollowsThePreviousElementWithoutACallOnTheElement) {
  auto first = std::make_shared<BoolProgression>("first");
  // Names first as its predecessor, so it reads Locked until first is complete, and no call on
  // second itself is needed to unlock it.
  auto second = std::make_shared<BoolProgression>("second", first);
  EXPECT_EQ(first->GetState(), ProgressionState::Unlocked);
  EXPECT_EQ(second->GetState(), ProgressionState::Locked);
  // Pins the number behind the name, so renumbering the enum is noticed here.
  EXPECT_EQ(static_cast<int>(ProgressionState::Unlocked), 22);

  first->IncreaseProgress(0);  // a flag completes whatever the amount
  EXPECT_EQ(first->GetState(), ProgressionState::Complete);
  EXPECT_EQ(second->GetState(), ProgressionState::Unlocked);

  // Complete wins over locked.
  auto third = std::make_shared<BoolProgression>("third", std::make_shared<BoolProgression>("never"));
  third->SetCompletionState(true);
  EXPECT_EQ(third->GetState(), ProgressionState::Complete);
}

TEST(ProgressionTree, CountersMayPassTheirThresholdUnlessCapped) {
  IntProgression counter("counter", 3);
  counter.IncreaseProgress(5);
  EXPECT_TRUE(counter.IsComplete());
  // The percentage is a plain ratio without an upper bound: 5 of 3 gives about 1.67.
  EXPECT_FLOAT_EQ(counter.GetProgressPercentage(), 5.0f / 3.0f);

  CappedIntProgression capped("capped", 3);
  capped.SetProgress(2);
  // 2 + 5 would be 7, and the cap holds it at 3.
  capped.IncreaseProgress(5);
  EXPECT_EQ(capped.GetCurrentProgress(), 3);
  capped.IncreaseProgress(-1);  // at the cap every increase is ignored
  EXPECT_EQ(capped.GetCurrentProgress(), 3);
  capped.SetProgress(1);
  EXPECT_EQ(capped.GetCurrentProgress(), 1);
  capped.SetProgress(-4);  // SetProgress bounds only from above
  EXPECT_EQ(capped.GetCurrentProgress(), -4);
  // Withdrawing completion sets the value to zero, here up from -4.
  capped.SetCompletionState(false);
  EXPECT_EQ(capped.GetCurrentProgress(), 0);
}

TEST(ProgressionTree, AThresholdIsAskedEachTimeAndAFallingCapKeepsTheValue) {
  int cap = 5;
  // Captures the cap by reference, so the later change to 2 reaches both elements without touching
  // either of them.
  IntProgression counter("counter", [&cap] { return cap; });
  CappedIntProgression capped("capped", [&cap] { return cap; });
  counter.SetProgress(4);
  capped.SetProgress(4);
  EXPECT_FALSE(counter.IsComplete());
  cap = 2;
  EXPECT_TRUE(counter.IsComplete());
  // The lowered cap does not trim a value already held. The 4 stays until the next SetProgress,
  // which then stores 2.
  EXPECT_EQ(capped.GetCurrentProgress(), 4);
  EXPECT_EQ(capped.GetRequiredProgress(), 2);
  capped.SetProgress(4);
  EXPECT_EQ(capped.GetCurrentProgress(), 2);
}

TEST(ProgressionTree, ACompoundCompletesOnlyChildrenNotYetComplete) {
  struct Case {
    int amount;
    bool secondComplete;
    bool thirdComplete;
  };
  // The first child is already complete, so the amount counts only further children: 1 completes
  // the second, 10 completes both and the excess is lost, while 0 and -3 complete none.
  for (const Case& c : {Case{1, true, false}, Case{10, true, true}, Case{0, false, false}, Case{-3, false, false}}) {
    CompoundProgression chapter("chapter");
    auto a = std::make_shared<BoolProgression>("a");
    auto b = std::make_shared<BoolProgression>("b", a);
    auto c3 = std::make_shared<BoolProgression>("c", b);
    a->SetCompletionState(true);
    chapter.AddProgressionElement(a, true);
    chapter.AddProgressionElement(b, true);
    chapter.AddProgressionElement(c3, true);
    chapter.IncreaseProgress(c.amount);
    EXPECT_TRUE(a->IsComplete()) << c.amount;
    EXPECT_EQ(b->IsComplete(), c.secondComplete) << c.amount;
    EXPECT_EQ(c3->IsComplete(), c.thirdComplete) << c.amount;
    // The flags add as 0 or 1, so amount 1 gives 1 + 1 + 0 = 2 completed children.
    EXPECT_EQ(chapter.GetCurrentProgress(), 1 + c.secondComplete + c.thirdComplete) << c.amount;
    // Children are completed in order, so the third being complete means that the whole compound
    // is.
    EXPECT_EQ(chapter.IsComplete(), c.thirdComplete) << c.amount;
  }
}

TEST(ProgressionTree, AnEmptyCompoundIsCompleteWithANotANumberPercentage) {
  CompoundProgression empty("empty");
  EXPECT_TRUE(empty.IsComplete());
  EXPECT_EQ(empty.GetCurrentProgress(), 0);
  EXPECT_EQ(empty.GetRequiredProgress(), 0);
  // Zero of zero still meets the threshold, but as a ratio it is not a number. NaN equals nothing,
  // not even itself, so only isnan can check it.
  EXPECT_TRUE(std::isnan(empty.GetProgressPercentage()));
}

TEST(ProgressionTree, ChildrenAreFoundByExactIdAndHandedOutAsACopy) {
  CompoundProgression chapter("chapter");
  auto nested = std::make_shared<CompoundProgression>("nested");
  nested->AddProgressionElement(std::make_shared<BoolProgression>("deep"));
  chapter.AddProgressionElement(nested);
  chapter.AddProgressionElement(std::make_shared<BoolProgression>("Stage"));
  EXPECT_EQ(chapter.GetChildElementWithId("nested"), nested);
  EXPECT_EQ(chapter.GetChildElementWithId("stage"), nullptr);
  EXPECT_EQ(chapter.GetChildElementWithId("deep"), nullptr);  // direct children only
  auto copy = chapter.ChildProgressionElements();
  // Emptying the copy must leave the compound alone. It still requires 2, one for each direct
  // child; the nested compound counts once whatever it holds.
  copy.clear();
  EXPECT_EQ(chapter.GetRequiredProgress(), 2);

  // Completing a compound completes its descendants.
  chapter.SetCompletionState(true);
  EXPECT_TRUE(nested->GetChildElementWithId("deep")->IsComplete());
}

}  // namespace
