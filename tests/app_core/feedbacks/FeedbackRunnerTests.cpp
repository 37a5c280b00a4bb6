/*
 * Checks how a runner works through its subscribed feedbacks: level by level from the lowest
 * priority, starting a level's feedbacks together and awaiting them before the next level. Most
 * tests need no frame loop, because completing a gate resumes the run inside that call and the
 * journal can be compared on the following line. Feedbacks are subscribed by reference, so they
 * are declared before the runner and outlive its use of them. The last test covers a manually
 * continued feedback, which does depend on frame updates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_core/feedbacks/ActionFeedback.hpp"
#include "app_core/feedbacks/Feedback.hpp"
#include "app_core/feedbacks/FeedbackRunner.hpp"
#include "app_core/feedbacks/ManualEventFeedback.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/log/Log.hpp"
#include "tests/support/EngineHost.hpp"

using FeedbackSystem::ActionFeedback;
using FeedbackSystem::Feedback;
using FeedbackSystem::FeedbackRunner;
using FeedbackSystem::IFeedback;
using FeedbackSystem::ManualEventFeedback;
using Vantorel::Testing::EngineHost;

namespace {

// A feedback that records when it starts and completes only when the test releases it.
class GateFeedback : public IFeedback {
 public:
  GateFeedback(std::string name, int32_t priority, std::vector<std::string>& journal, bool autoUnsubscribe = false)
      : priority_(priority), name_(std::move(name)), autoUnsubscribe_(autoUnsubscribe), journal_(journal) {}

  std::string Id() const override { return name_; }
  int32_t Priority() const override { return priority_; }
  bool AutoUnsubscribe() const override { return autoUnsubscribe_; }
  Engine::Task<void> Run() override {
    journal_.push_back("start " + name_);
    // Each run gets a new completion source, so the same gate can be started again after an
    // earlier release. It is replaced before the hook runs, so the hook already sees the gate of
    // the current run.
    gate_ = Engine::TaskCompletionSource<void>();
    // Called while the runner is still starting this level, which lets a test change subscriptions
    // in the middle of a run.
    if (onRun) onRun();
    return gate_.GetTask();
  }
  // Valid once per run: it completes the task handed out by the latest Run and continues the
  // waiting runner before it returns.
  void Release() { gate_.SetResult(); }
  void Fail(const std::string& why) { gate_.SetException(std::make_exception_ptr(std::runtime_error(why))); }

  std::function<void()> onRun;
  // Public and mutable so that a test can change the priority after the feedback has been
  // subscribed.
  int32_t priority_;

 private:
  std::string name_;
  bool autoUnsubscribe_;
  std::vector<std::string>& journal_;
  Engine::TaskCompletionSource<void> gate_;
};

// The unreachable co_return is what makes this a coroutine. The exception therefore ends up in the
// returned task instead of leaving the call, and the caller receives a task that has already
// failed.
Engine::Task<void> FailsBeforeItsFirstSuspension() {
  throw std::runtime_error("no target to shake");
  co_return;
}

// The text is copied into the action but the journal is held by reference, so the journal must
// outlive the returned function.
std::function<void()> Note(std::vector<std::string>& journal, std::string text) {
  return [&journal, text] { journal.push_back(text); };
}

}  // namespace

TEST(FeedbackRunner, RunsPrioritiesLowestFirstAndAwaitsOneLevelTogether) {
  std::vector<std::string> journal;
  GateFeedback five("5", 5, journal);
  GateFeedback minusOne("-1", -1, journal);
  GateFeedback zeroA("0a", 0, journal);
  GateFeedback zeroB("0b", 0, journal);
  FeedbackRunner runner;
  // Subscribed out of priority order on purpose; the two at priority 0 must keep their order of
  // subscription.
  runner.Subscribe(five);
  runner.Subscribe(minusOne);
  runner.Subscribe(zeroA);
  runner.Subscribe(zeroB);

  Engine::Task<void> run = runner.RunFeedbacks();
  EXPECT_EQ(journal, std::vector<std::string>{"start -1"});
  minusOne.Release();
  EXPECT_EQ(journal, (std::vector<std::string>{"start -1", "start 0a", "start 0b"}));
  // Released in the reverse of their start order, so waiting for just the last one started would
  // not pass.
  zeroB.Release();
  EXPECT_EQ(journal.size(), 3u);  // the level waits for both
  zeroA.Release();
  EXPECT_EQ(journal.back(), "start 5");
  EXPECT_FALSE(run.IsCompleted());
  five.Release();
  EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST(FeedbackRunner, CompletesAtOnceWithoutFeedbacksOrWithOnlyEmptyLevels) {
  FeedbackRunner runner;
  EXPECT_TRUE(runner.RunFeedbacks().IsCompletedSuccessfully());

  ActionFeedback action(nullptr, 3);  // no action: completes at once and does nothing
  runner.Subscribe(action);
  EXPECT_TRUE(runner.RunFeedbacks().IsCompletedSuccessfully());
  runner.Unsubscribe(action);
  EXPECT_TRUE(runner.RunFeedbacks().IsCompletedSuccessfully());
}

TEST(FeedbackRunner, DropsAutoUnsubscribeFeedbacksAfterTheirLevelAndKeepsTheRestInOrder) {
  std::vector<std::string> journal;
  // The last argument marks it to be dropped after its level has run, so the second run lacks it
  // while keptA and keptB stay in order around the gap.
  Feedback once([&] { journal.push_back("once"); return Engine::Tasks::CompletedTask(); }, "once", 0, true);
  ActionFeedback keptA(Note(journal, "keptA"));
  ActionFeedback keptB(Note(journal, "keptB"));
  FeedbackRunner runner;
  runner.Subscribe(keptA);
  runner.Subscribe(once);
  runner.Subscribe(keptB);

  // These feedbacks complete at once, so each run is over when the call returns and its task needs
  // no waiting.
  runner.RunFeedbacks();
  runner.RunFeedbacks();
  EXPECT_EQ(journal, (std::vector<std::string>{"keptA", "once", "keptB", "keptA", "keptB"}));
}

TEST(FeedbackRunner, AFeedbackSubscribedTwiceRunsTwiceAndOneUnsubscribeLeavesOne) {
  std::vector<std::string> journal;
  ActionFeedback twice(Note(journal, "x"));
  FeedbackRunner runner;
  runner.Subscribe(twice);
  runner.Subscribe(twice);
  runner.RunFeedbacks();
  // The level holds two entries for one feedback. The first run adds two notes and, after a single
  // unsubscribe, the second adds one, making three.
  EXPECT_EQ(journal.size(), 2u);
  runner.Unsubscribe(twice);
  runner.RunFeedbacks();
  EXPECT_EQ(journal.size(), 3u);
}

TEST(FeedbackRunner, UnsubscribeLooksUnderTheCurrentPriority) {
  std::vector<std::string> journal;
  GateFeedback moved("moved", 1, journal);
  FeedbackRunner runner;
  runner.Subscribe(moved);
  // The runner filed the feedback under 1 when it was subscribed and does not follow later
  // changes, so a priority must stay fixed while a feedback is subscribed.
  moved.priority_ = 2;
  runner.Unsubscribe(moved);  // looked for under 2: stays under 1
  runner.RunFeedbacks();
  EXPECT_EQ(journal, std::vector<std::string>{"start moved"});
  moved.Release();
}

TEST(FeedbackRunner, AFailingLevelIsLoggedOnceAndTheRunGoesOn) {
  Engine::ScopedLogCapture capture;
  std::vector<std::string> journal;
  GateFeedback failing("failing", 0, journal, /*autoUnsubscribe=*/true);
  GateFeedback slow("slow", 0, journal);
  ActionFeedback later(Note(journal, "later"), 1);
  FeedbackRunner runner;
  runner.Subscribe(failing);
  runner.Subscribe(slow);
  runner.Subscribe(later);

  Engine::Task<void> run = runner.RunFeedbacks();
  // Failing the gate resumes the run at once: it logs the exception, gives up on the level and
  // starts "later" before this call returns.
  failing.Fail("hit frame lost");
  // The failed level is not awaited further: the next level runs although "slow" is pending.
  EXPECT_EQ(journal, (std::vector<std::string>{"start failing", "start slow", "later"}));
  // A failed feedback does not fail the run; the log is where the failure shows.
  EXPECT_TRUE(run.IsCompletedSuccessfully());
  ASSERT_EQ(capture->Count(Engine::LogType::Exception), 1u);
  EXPECT_NE(capture->Messages(Engine::LogType::Exception)[0].find("hit frame lost"), std::string::npos);
  // Completes a task that the run stopped awaiting long ago; it must not disturb the finished run.
  slow.Release();

  // The failed level's auto-unsubscribe feedback was still dropped.
  journal.clear();
  // "slow" is started afresh with a new gate, so the release below belongs to this second run.
  Engine::Task<void> second = runner.RunFeedbacks();
  EXPECT_EQ(journal, (std::vector<std::string>{"start slow"}));
  slow.Release();
  EXPECT_TRUE(second.IsCompleted());
}

// A feedback that fails to start leaves its level's later ones unstarted; one whose task has
// already failed when Run returns does not. Either failure is logged once, as the feedback's own.
TEST(FeedbackRunner, AFeedbackThatFailsAtOnceIsLoggedOnceAndTheRunGoesOn) {
  // One callback that may be missing, the notes expected from the other feedbacks, and the single
  // exception line expected in the log.
  struct Case {
    FeedbackSystem::FeedbackDelegate callback;
    std::vector<std::string> ran;
    std::string logged;
  };
  const Case cases[] = {
      {nullptr, {"next level"}, "logic_error: Feedback 'broken' has no callback to run"},
      {FailsBeforeItsFirstSuspension, {"same level", "next level"}, "runtime_error: no target to shake"},
  };
  for (const auto& c : cases) {
    Engine::ScopedLogCapture capture;
    std::vector<std::string> journal;
    // Subscribed first in its level. The missing callback throws while the level is being started,
    // so "same level" never starts; the failed task is met only when the level is awaited, after
    // "same level" has run.
    Feedback broken(c.callback, "broken");
    ActionFeedback sameLevel(Note(journal, "same level"));
    ActionFeedback nextLevel(Note(journal, "next level"), 1);
    FeedbackRunner runner;
    runner.Subscribe(broken);
    runner.Subscribe(sameLevel);
    runner.Subscribe(nextLevel);

    EXPECT_TRUE(runner.RunFeedbacks().IsCompletedSuccessfully()) << c.logged;
    EXPECT_EQ(journal, c.ran) << c.logged;
    EXPECT_EQ(capture->Messages(Engine::LogType::Exception), std::vector<std::string>{c.logged});
  }
}

TEST(FeedbackRunner, ChangesDuringARunFollowTheSnapshotOfPriorities) {
  std::vector<std::string> journal;
  GateFeedback first("first", 0, journal);
  ActionFeedback addedAhead(Note(journal, "added to a later level"), 5);
  ActionFeedback addedToRunningLevel(Note(journal, "added to the running level"), 0);
  Feedback addedOnceToRunningLevel([&] { journal.push_back("never"); return Engine::Tasks::CompletedTask(); }, "",
                                   0, true);
  ActionFeedback newPriority(Note(journal, "new priority"), 9);
  ActionFeedback later(Note(journal, "later"), 5);
  FeedbackRunner runner;
  runner.Subscribe(first);
  runner.Subscribe(later);
  // Subscribes while level 0 is being started. The run has already fixed its list of priorities,
  // here 0 and 5, and the feedbacks of level 0.
  first.onRun = [&] {
    runner.Subscribe(addedAhead);
    runner.Subscribe(addedToRunningLevel);
    runner.Subscribe(addedOnceToRunningLevel);
    runner.Subscribe(newPriority);
  };

  runner.RunFeedbacks();
  // Cleared so that the second run does not subscribe the same feedbacks again.
  first.onRun = nullptr;
  first.Release();
  // Level 5 is read when the run reaches it, so the feedback added there takes part. Priority 9
  // was not in the list and waits for the next run.
  EXPECT_EQ(journal, (std::vector<std::string>{"start first", "later", "added to a later level"}));

  // The next run has the new priority, and the auto-unsubscribe feedback added to the running
  // level was dropped without ever having run.
  journal.clear();
  // Level 0 now starts the gate and the feedback added to it, then waits for the gate before 5 and
  // 9 follow.
  runner.RunFeedbacks();
  first.Release();
  EXPECT_EQ(journal, (std::vector<std::string>{"start first", "added to the running level", "later",
                                               "added to a later level", "new priority"}));
}

TEST(FeedbackRunner, ARunOutlivesItsRunner) {
  std::vector<std::string> journal;
  GateFeedback gate("gate", 0, journal);
  // Declared outside the block so that the pending task outlives the runner that made it.
  Engine::Task<void> run;
  {
    FeedbackRunner runner;
    runner.Subscribe(gate);
    run = runner.RunFeedbacks();
  }
  // The runner is already destroyed here, so the suspended run must own or share whatever it still
  // needs to finish.
  gate.Release();
  EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST(ManualEventFeedback, CompletesAtTheNextUpdateAfterAContinueMadeDuringTheRun) {
  EngineHost host;
  ManualEventFeedback manual;
  // A continue is not remembered for a later run, so the three frames below leave the run waiting.
  manual.Continue();  // before the run: lost
  Engine::Task<void> run = manual.Run();
  host.StepFrames(3);
  EXPECT_FALSE(run.IsCompleted());

  manual.Continue();
  // The request is only noted here and acted on in the next update, so callers cannot count on
  // completion inside Continue.
  EXPECT_FALSE(run.IsCompleted());  // not within the call
  host.StepFrame();
  EXPECT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_FALSE(manual.AutoUnsubscribe());
  // Two instances must get different ids even though neither was given one.
  EXPECT_NE(manual.Id(), ManualEventFeedback().Id());
}
