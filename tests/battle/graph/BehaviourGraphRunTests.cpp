/*
 * Runs small graphs on a stepped frame loop and checks the order of task calls, the node changes,
 * the finish status and how errors surface. A test turns tasks into a stored container, builds a
 * graph from it, starts a run and steps the host until the returned task completes. The tasks
 * write into the fixture's log and WatchNodeChanges fills nodeChanges, so a test that loops over
 * cases has to clear the lists it checks before each one. Build hands the graph a pointer to the
 * log, not a copy, so later clears and writes act on one shared list.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/battle/graph/GraphFixture.hpp"

namespace Vantorel::Testing {
namespace {

class BehaviourGraphRun : public GraphFixture {};

// Puts all actions on a single entry node with no links, so a run is over once that node's
// sequence ends.
GraphContainer Sequence(std::vector<TaskEntry> actions) {
  GraphContainer container;
  // The entry node runs a sequence whatever its stored executer says.
  container.SerializedNodes.push_back(Node("entry", true, actions, ""));
  return container;
}

TEST_F(BehaviourGraphRun, SequenceOfTwoActionsRunsThemInOrderAndSucceeds) {
  auto graph = Build(Sequence({Action("A", ActionOptions::Delay(100)), Action("B", ActionOptions::Delay(100))}));
  WatchNodeChanges(*graph);

  Engine::Task<GraphFinishStatus> run = graph->Run();
  // Run works up to its first wait before it returns, so A has started although no frame was
  // stepped.
  EXPECT_EQ(log, Strings({"start A"}));
  EXPECT_EQ(nodeChanges, Strings({"entry"}));
  ASSERT_NE(graph->CurrentNode(), nullptr);
  EXPECT_EQ(graph->CurrentNode()->Guid(), "entry");

  // 100 ms at 60 frames a second is 6 frames per action.
  host.StepFrames(6);
  EXPECT_EQ(log, Strings({"start A", "end A", "start B"}));
  // B starts in the same frame in which A ends, so its 6 frames count from there: 5 more leave it
  // waiting and the next one, the 12th in all, completes the run.
  host.StepFrames(5);
  EXPECT_FALSE(run.IsCompleted());
  host.StepFrame();
  ASSERT_TRUE(run.IsCompleted());

  EXPECT_EQ(run.GetResult(), GraphFinishStatus::Succeeded);
  EXPECT_EQ(graph->FinishStatus(), GraphFinishStatus::Succeeded);
  EXPECT_EQ(log, Strings({"start A", "end A", "start B", "end B"}));
  // The node is announced once however many actions it runs, and the closing "null" marks the end
  // of the run.
  EXPECT_EQ(nodeChanges, Strings({"entry", "null"}));
  EXPECT_EQ(graph->CurrentNode(), nullptr);
}

// The selector leaves by True only when every answer is true, so one false among three leads to F
// and an empty list leads to T. A false answer with no node to go to ends the run there, still as
// Succeeded.
TEST_F(BehaviourGraphRun, SelectorStartsEveryConditionThenLeavesByItsAnswer) {
  struct Case {
    const char* name;
    std::vector<bool> answers;
    const char* falseTarget;  // where the False port leads; nullptr: no False link
    // Has to end in "null" with at least one node before it, because the check below reads the
    // second entry from the end.
    Strings expectedNodes;
  };
  const Case cases[] = {
      {"true, false, true", {true, false, true}, "F", {"entry", "select", "F", "null"}},
      {"all true", {true, true}, "F", {"entry", "select", "T", "null"}},
      {"no conditions", {}, "F", {"entry", "select", "T", "null"}},
      {"false without a False link", {false}, nullptr, {"entry", "select", "null"}},
      {"false linked to a missing node", {false}, "nowhere", {"entry", "select", "null"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    nodeChanges.clear();
    std::vector<TaskEntry> conditions;
    Strings asks, answers;
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
      const std::string label = "c" + std::to_string(i);
      // Equal waits of 50 ms keep the answers in the order of the conditions, which the expected
      // log relies on.
      conditions.push_back(Condition(label, c.answers[i], 50));
      asks.push_back("ask " + label);
      answers.push_back("answer " + label);
    }
    GraphContainer container;
    container.SerializedNodes = {Node("entry", true, {}), Node("select", false, conditions, kSelector),
                                 Node("T", false, {Action("T")}), Node("F", false, {Action("F")})};
    container.NodeLinks = {{"entry", "Next", "select"}, {"select", "True", "T"}};
    // For "nowhere" the link exists but no node has that guid: building still succeeds, and the
    // run ends as it does without a link.
    if (c.falseTarget) container.NodeLinks.push_back({"select", "False", c.falseTarget});
    auto graph = Build(container);
    WatchNodeChanges(*graph);

    Engine::Task<GraphFinishStatus> run = graph->Run();
    // With no conditions nothing waits ahead of T, so its lines can be in the log already and a
    // comparison with the empty list would not hold.
    if (!asks.empty()) {
      EXPECT_EQ(log, asks) << "every condition starts before any answer is read";
    }
    // Zero is accepted because a run without waits may be complete before the first step.
    ASSERT_GE(host.StepUntil([&] { return run.IsCompleted(); }, 20), 0);

    EXPECT_EQ(run.GetResult(), GraphFinishStatus::Succeeded);
    EXPECT_EQ(nodeChanges, c.expectedNodes);
    Strings expectedLog = asks;
    expectedLog.insert(expectedLog.end(), answers.begin(), answers.end());
    // For entry, select, F, null this is "F"; for entry, select, null it is "select", and then no
    // action lines are expected.
    const std::string reached = c.expectedNodes[c.expectedNodes.size() - 2];
    if (reached == "T" || reached == "F") {
      expectedLog.push_back("start " + reached);
      expectedLog.push_back("end " + reached);
    }
    EXPECT_EQ(log, expectedLog);
  }
}

// Cancelling while B waits ends the run as Canceled whether or not B heeds the token, and B gets
// its OnCancel call after its own last log line in both cases.
TEST_F(BehaviourGraphRun, CancellingDuringTheSecondActionEndsCanceled) {
  struct Case {
    const char* name;
    bool secondIgnoresCancel;
    Strings expectedLog;
  };
  const Case cases[] = {
      {"the action stops on the token", false, {"start A", "end A", "start B", "canceled B", "OnCancel B"}},
      {"the action finishes anyway", true, {"start A", "end A", "start B", "end B", "OnCancel B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    nodeChanges.clear();
    auto graph = Build(Sequence({Action("A", ActionOptions::Delay(100)),
                                 Action("B", ActionOptions::Delay(100).IgnoringCancel(c.secondIgnoresCancel)),
                                 Action("C", ActionOptions::Delay(100))}));
    WatchNodeChanges(*graph);

    Engine::Task<GraphFinishStatus> run = graph->Run();
    // A takes 6 frames, so after 8 the cancel falls 2 frames into B's wait.
    host.StepFrames(8);
    ASSERT_EQ(log, Strings({"start A", "end A", "start B"}));
    graph->Cancel();
    // A B that ignores the token still has 4 frames to wait, so the run cannot be expected to
    // complete at once.
    ASSERT_GE(host.StepUntil([&] { return run.IsCompleted(); }, 20), 0);

    EXPECT_EQ(run.GetResult(), GraphFinishStatus::Canceled);
    EXPECT_EQ(graph->FinishStatus(), GraphFinishStatus::Canceled);
    EXPECT_EQ(log, c.expectedLog) << "the third action never starts; OnCancel goes to the second";
    EXPECT_EQ(nodeChanges, Strings({"entry", "null"}));
    EXPECT_EQ(graph->CurrentNode(), nullptr);

    // Outside a run, cancelling does nothing, and the cancelled run leaves the next one alone.
    graph->Cancel();
    log.clear();
    Engine::Task<GraphFinishStatus> again = graph->Run();
    // This run goes through all three actions at 6 frames each, 18 in all, well within the 40
    // allowed.
    ASSERT_GE(host.StepUntil([&] { return again.IsCompleted(); }, 40), 0);
    EXPECT_EQ(again.GetResult(), GraphFinishStatus::Succeeded);
    EXPECT_EQ(log, Strings({"start A", "end A", "start B", "end B", "start C", "end C"}));
  }
}

// The type of the exception decides the outcome: OperationCanceledException ends the run as
// Canceled even though nobody called Cancel, while other exceptions fault the returned task.
TEST_F(BehaviourGraphRun, ErrorsOfTasksFaultTheRunWhileCancellationsEndItCanceled) {
  struct Case {
    const char* name;
    SerializedNode node;
    const char* expectedError;  // nullptr: the run ends Canceled
  };
  const Case cases[] = {
      {"an action raises an error", Node("start", true, {Action("A", ActionOptions::Delay(50).Failing("error"))}),
       "action A failed"},
      {"an action raises a cancellation of its own", Node("start", true, {Action("A", ActionOptions().Failing("cancel"))}), nullptr},
      {"a selector holds an action",
       Node("start", false, {Condition("c", true), Action("A")}, kSelector),
       "A selector node runs only ConditionalTasks, but its task 1 'Vantorel.Testing.RecordingAction' is not one"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    GraphContainer container;
    container.SerializedNodes.push_back(c.node);
    auto graph = Build(container);

    Engine::Task<GraphFinishStatus> run = graph->Run();
    // A faulted run counts as completed too, so this wait also ends for the error cases.
    ASSERT_GE(host.StepUntil([&] { return run.IsCompleted(); }, 20), 0);

    if (c.expectedError == nullptr) {
      EXPECT_EQ(run.GetResult(), GraphFinishStatus::Canceled);
      EXPECT_EQ(graph->CurrentNode(), nullptr);
      continue;
    }
    ASSERT_TRUE(run.IsFaulted());
    try {
      // An exception_ptr gives no direct access to its message, so it is rethrown and caught by
      // type.
      std::rethrow_exception(run.Exception());
    } catch (const std::exception& error) {
      EXPECT_STREQ(error.what(), c.expectedError);
    }
    // A failed run keeps its status and its node as the error left them.
    EXPECT_EQ(graph->FinishStatus(), GraphFinishStatus::Unknown);
    ASSERT_NE(graph->CurrentNode(), nullptr);
    EXPECT_EQ(graph->CurrentNode()->Guid(), "start");
  }
}

TEST_F(BehaviourGraphRun, OneRunAtATime) {
  auto graph = Build(Sequence({Action("A", ActionOptions::Delay(100))}));
  Engine::Task<GraphFinishStatus> first = graph->Run();
  Engine::Task<GraphFinishStatus> second = graph->Run();

  // The refusal comes back at once as a faulted task, not as a throw from Run, and GetResult is
  // what raises it. The first run goes on undisturbed, so the log holds one pair of lines for A.
  ASSERT_TRUE(second.IsFaulted());
  EXPECT_THROW(second.GetResult(), std::logic_error);
  ASSERT_GE(host.StepUntil([&] { return first.IsCompleted(); }, 20), 0);
  EXPECT_EQ(first.GetResult(), GraphFinishStatus::Succeeded);
  EXPECT_EQ(log, Strings({"start A", "end A"}));
}

TEST_F(BehaviourGraphRun, AGraphDroppedDuringARunLetsTheRunFinish) {
  auto graph = Build(Sequence({Action("A", ActionOptions::Delay(100)), Action("B", ActionOptions::Delay(100))}));
  Engine::Task<GraphFinishStatus> run = graph->Run();
  // The run is waiting inside A here and B has not started, so the run itself must keep alive
  // whatever it still needs. The log and the host belong to the fixture and outlast both.
  graph.reset();

  ASSERT_GE(host.StepUntil([&] { return run.IsCompleted(); }, 20), 0);
  EXPECT_EQ(run.GetResult(), GraphFinishStatus::Succeeded);
  EXPECT_EQ(log, Strings({"start A", "end A", "start B", "end B"}));
}

}  // namespace
}  // namespace Vantorel::Testing
