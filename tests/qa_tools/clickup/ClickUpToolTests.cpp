/*
 * Drives the tool page as a user would, against a MockTracker on the loopback: opening it reads
 * teams, spaces, folders and lists into the selectors, and creating a task posts it and then
 * uploads a screenshot. The tests set the page's public fields, trigger an action, step frames
 * until the tool is no longer busy, and then compare the page's state, the recorded requests and
 * the captured log. Board answers have to be registered before the page is opened, because opening
 * starts the read. The log is also searched for the token after several failures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/async/Task.hpp"
#include "platform/log/Log.hpp"
#include "qa_tools/clickup/ClickUpTool.hpp"
#include "tests/platform/net/support/HttpFrames.hpp"
#include "tests/qa_tools/clickup/MockTracker.hpp"
#include "tests/support/EngineHost.hpp"

using namespace QATools::ClickUp;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::MockTracker;
using Vantorel::Testing::StepFramesWithHttp;

namespace {

// The picture handed to the tool is 8 leading bytes plus "pixels", 14 in all. It is compared byte
// for byte after the upload and is not a decodable image.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "pixels";

// The markdown expected for a task with the bug tag and the description "It froze": the
// description lands under the second heading and the other parts stay as blanks to fill in. The
// comparison is exact, so a changed line break in the tool's template must be repeated here.
const std::string kBugTemplate =
    "### STR:\n1. PassoA\n2. PassoB\n\n### O Que Ocorreu:\nIt froze\n\n### O Que Deveria ter Ocorrido:\n\n"
    "#### Taxa de Reprodução: X/3";

class ClickUpToolTest : public ::testing::Test {
 protected:
  // Returns a tool whose first refresh has finished, so callers can use the selectors at once. The
  // screenshot callback counts its calls and answers with an already completed task. It captures
  // the fixture, so the tool must not outlive the test.
  std::shared_ptr<ClickUpTool> Open(std::string defaultBoard = "Game/Sprint/Bugs") {
    ClickUpSettings settings;
    settings.Host = tracker.Host();
    settings.Token = MockTracker::Token;
    settings.DefaultBoardPath = std::move(defaultBoard);
    auto tool = ClickUpTool::Create(
        settings, client,
        [this] {
          ++screenshots;
          return Engine::Tasks::FromResult(kPng);
        },
        [] { return std::string(" * [App] Name: Test\n"); });
    tool->Open();
    Settle(*tool);
    return tool;
  }

  // Returns void because ASSERT needs that. A failure here leaves only this function, so the
  // caller goes on with a tool that may still be busy.
  void Settle(ClickUpTool& tool) {
    ASSERT_GE(StepFramesWithHttp(host, client, [&] { return !tool.IsBusy(); }, 40), 0);
  }

  // The loading tab is checked before a frame is stepped: OnCreateNewTask must switch tabs itself,
  // not when an answer arrives. Once settled, the tab is hidden and its label reads "Loading..."
  // for the next run.
  void Create(ClickUpTool& tool) {
    tool.OnCreateNewTask();
    EXPECT_TRUE(tool.LoadingTabShown);
    EXPECT_FALSE(tool.ControlTabShown);
    Settle(tool);
    EXPECT_FALSE(tool.LoadingTabShown);
    EXPECT_EQ(tool.LoadingLabel, "Loading...");
  }

  // Expects exactly one creation in the list. The ordered type keeps the keys as they were sent,
  // so a caller can compare their order. With nothing posted it returns an empty value, which
  // keeps posted[0] from being read out of bounds.
  nlohmann::ordered_json PostedTask(const std::string& list) {
    auto posted = tracker.RequestsTo("POST /api/v2/list/" + list + "/task?archived=false");
    EXPECT_EQ(posted.size(), 1u);
    return posted.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(posted[0].body);
  }

  void ExpectTokenInNoLogLine() {
    for (const auto& line : log.Sink().Messages()) EXPECT_EQ(line.find(MockTracker::Token), std::string::npos) << line;
  }

  // `log` stands above `host` and `client`, so capturing starts before they are built and ends
  // after they are destroyed.
  MockTracker tracker;
  Engine::ScopedLogCapture log;
  EngineHost host;
  Engine::HttpClient client;
  int screenshots = 0;
};

}  // namespace

TEST_F(ClickUpToolTest, ARefreshListsTheBoardPathsSortedAndPreselectsTheDefaultBoardToDoAndNormal) {
  tracker.ServeStandardBoards();
  auto tool = Open();
  EXPECT_EQ(tool->ParentList.options, (std::vector<std::string>{"Art/Concepts", "Game/Inbox", "Game/Sprint/Bugs",
                                                               "Game/Sprint/Features"}));
  // Paths read space/folder/list, or space/list for a list outside a folder. The default
  // "Game/Sprint/Bugs" is at index 2 after sorting.
  EXPECT_EQ(tool->ParentList.selected, 2);
  EXPECT_TRUE(tool->StatusSelector.shown);
  EXPECT_EQ(tool->StatusSelector.options, (std::vector<std::string>{"triage", "to do", "done"}));
  // "Bugs" has its own statuses, and the preselection looks for "to do" by name, here index 1, not
  // for the first entry. Likewise "normal" is at index 2 of the priorities.
  EXPECT_EQ(tool->StatusSelector.selected, 1);
  EXPECT_EQ(tool->PrioritySelector.selected, 2);
  EXPECT_TRUE(tool->InputFieldsShown);
  EXPECT_EQ(tool->StatusLabel, "Initialized!");
  EXPECT_EQ(tool->StatusLabelColour, ClickUpTool::Green);
  EXPECT_TRUE(tool->ControlTabShown);
  EXPECT_FALSE(tool->LoadingTabShown);
  // The folder and list reads of both spaces went out together, before any answer was used.
  EXPECT_EQ(tracker.Requests().size(), 6u);

  // A board without the expected statuses starts at its first; a space without priorities hides them.
  tool->OnSelectedNewParentList(0);
  EXPECT_FALSE(tool->StatusSelector.shown);
  EXPECT_FALSE(tool->PrioritySelector.shown);
  // "Inbox" has no statuses of its own, so those of its space are offered. They contain no "to
  // do", which leaves the selection at 0.
  tool->OnSelectedNewParentList(1);
  EXPECT_EQ(tool->StatusSelector.options, (std::vector<std::string>{"open", "closed"}));
  EXPECT_EQ(tool->StatusSelector.selected, 0);
}

TEST_F(ClickUpToolTest, WithoutTheDefaultBoardTheFirstPathIsSelected) {
  tracker.ServeStandardBoards();
  auto tool = Open("Nowhere/At/All");
  EXPECT_EQ(tool->ParentList.selected, 0);
  EXPECT_FALSE(tool->StatusSelector.shown) << "Art has no statuses";
}

// The screenshot toggle is not touched, so this also relies on it being on by default. The marker
// tag comes before the chosen one, which is sent in lower case. Priority index 0 is sent as 1.
TEST_F(ClickUpToolTest, ABugIsFiledWithTheMarkerTagTheTemplateAndTheScreenshotAndTheStatusLineNamesIt) {
  tracker.ServeStandardBoards();
  tracker.Answer("POST", "/list/l1/task?archived=false", 200, R"({"id":"abc","name":"Freeze"})");
  tracker.Answer("POST", "/task/abc/attachment", 200, R"({"id":"att"})");
  auto tool = Open();
  tool->TaskName = "Freeze";
  tool->TaskDescription = "It froze";
  tool->TagsGroup[0].on = true;  // "Bug"
  tool->IncludeSystemDescriptionToggle = false;
  tool->PrioritySelector.selected = 0;
  Create(*tool);

  nlohmann::ordered_json task = PostedTask("l1");
  EXPECT_EQ(task.dump(), nlohmann::ordered_json({{"name", "Freeze"},
                                                 {"description", nullptr},
                                                 {"markdown_description", kBugTemplate},
                                                 {"tags", {"engine-generated", "bug"}},
                                                 {"status", "to do"},
                                                 {"priority", 1}})
                             .dump());
  auto uploads = tracker.RequestsTo("POST /api/v2/task/abc/attachment");
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].files.find("attachment")->second.content, kPng);
  EXPECT_EQ(uploads[0].files.find("attachment")->second.content_type, "image/png");
  EXPECT_EQ(screenshots, 1);
  EXPECT_EQ(tool->StatusLabel, "Created Task ID 'abc' at board 'Bugs'");
  EXPECT_EQ(tool->StatusLabelColour, ClickUpTool::Green);
  ExpectTokenInNoLogLine();
}

// Two tasks are created with one tool, so the second also shows what carries over between boards.
// Index 3 is sent as priority 4 for the first; on the board without priorities the value sent is 1
// again, not the earlier 4, and the status is null. With the screenshot off, no upload answer is
// needed.
TEST_F(ClickUpToolTest, TheDescriptionIsPlainWithoutTagsOrSystemInformationAndHeadedWithIt) {
  tracker.ServeStandardBoards();
  tracker.Answer("POST", "/list/l3/task?archived=false", 200, R"({"id":"t1"})");
  tracker.Answer("POST", "/list/l4/task?archived=false", 200, R"({"id":"t2"})");
  auto tool = Open();
  tool->SendScreenshotToggle = false;
  tool->TaskDescription = "just text";

  tool->OnSelectedNewParentList(1);  // Game/Inbox: space statuses, space priorities
  tool->IncludeSystemDescriptionToggle = false;
  tool->PrioritySelector.selected = 3;
  Create(*tool);
  nlohmann::ordered_json plain = PostedTask("l3");
  EXPECT_EQ(plain["markdown_description"], "just text");
  EXPECT_EQ(plain["tags"], nlohmann::ordered_json({"engine-generated"}));
  EXPECT_EQ(plain["status"], "open");
  EXPECT_EQ(plain["priority"], 4);

  tool->OnSelectedNewParentList(0);  // Art/Concepts: no statuses, no priorities
  tool->IncludeSystemDescriptionToggle = true;
  Create(*tool);
  nlohmann::ordered_json withSystem = PostedTask("l4");
  EXPECT_EQ(withSystem["markdown_description"],
            "### Description:\njust text\n\n\n---\n### Game / System Attributes:\n * [App] Name: Test\n");
  EXPECT_TRUE(withSystem["status"].is_null());
  EXPECT_EQ(withSystem["priority"], 1);
  EXPECT_EQ(screenshots, 0);
}

// The captured error must be the client's full message, line break included, and the only one. No
// screenshot is taken although the toggle is left on, so a refused creation stops before the
// picture is asked for.
TEST_F(ClickUpToolTest, ARefusedCreationIsLoggedWithItsLayoutAndShownInRedWithoutTheToken) {
  tracker.ServeStandardBoards();
  tracker.Answer("POST", "/list/l1/task?archived=false", 401, R"({"err":"Token invalid","ECODE":"OAUTH_025"})");
  auto tool = Open();
  tool->TaskName = "x";
  Create(*tool);
  EXPECT_EQ(tool->StatusLabel, "An error happened while creating task. Check the log!");
  EXPECT_EQ(tool->StatusLabelColour, ClickUpTool::Red);
  EXPECT_EQ(log.Sink().Messages(Engine::LogType::Error),
            std::vector<std::string>{"[CustomNetworking] Error (code 401) in Request '" + tracker.Host() +
                                     "/api/v2/list/l1/task?archived=false': HTTP/1.1 401 Unauthorized\n"
                                     "ErrorResponse: {\"err\":\"Token invalid\",\"ECODE\":\"OAUTH_025\"}"});
  EXPECT_TRUE(tracker.RequestsTo("POST /api/v2/task/abc/attachment").empty());
  EXPECT_EQ(screenshots, 0);
  ExpectTokenInNoLogLine();
}

// The creation is answered with 200 and only the upload fails, so the tracker already has the task
// while the page shows the general creation error. The single logged error carries the upload's
// code 413.
TEST_F(ClickUpToolTest, AFailedUploadKeepsTheTaskAndShowsTheCreationError) {
  tracker.ServeStandardBoards();
  tracker.Answer("POST", "/list/l1/task?archived=false", 200, R"({"id":"abc"})");
  tracker.Answer("POST", "/task/abc/attachment", 413, "too large");
  auto tool = Open();
  Create(*tool);
  EXPECT_EQ(tool->StatusLabel, "An error happened while creating task. Check the log!");
  ASSERT_EQ(log.Sink().Messages(Engine::LogType::Error).size(), 1u);
  EXPECT_NE(log.Sink().Messages(Engine::LogType::Error)[0].find("(code 413)"), std::string::npos);
}

// In the first case the team read is refused; in the second it succeeds but lists no team. Both
// must end in the same page state. The log capture spans the loop, so the count of 2 at the end
// means one error for each case.
TEST_F(ClickUpToolTest, AReadThatFailsOrFindsNoBoardHidesTheInputsWithTheRedLine) {
  struct Case {
    const char* name;
    int teamStatus;
    std::string spaces;
  } cases[] = {{"refused", 401, ""}, {"no board", 200, R"({"spaces":[]})"}};
  for (const Case& c : cases) {
    MockTracker server;
    server.Answer("GET", "/team", c.teamStatus, R"({"teams":[]})");
    // Without the team there is no team id to ask for spaces with: nothing more is requested.
    server.Answer("GET", "/team//space?archived=false", 200, c.spaces);
    ClickUpSettings settings;
    settings.Host = server.Host();
    settings.Token = MockTracker::Token;
    // Neither callback is needed, because no task is created in this test.
    auto tool = ClickUpTool::Create(settings, client, nullptr, nullptr);
    tool->Open();
    Settle(*tool);
    EXPECT_FALSE(tool->InputFieldsShown) << c.name;
    EXPECT_EQ(tool->StatusLabel, "An error occurred while refreshing data. Check the log!") << c.name;
    EXPECT_EQ(tool->StatusLabelColour, ClickUpTool::Red) << c.name;
    EXPECT_TRUE(tool->ControlTabShown) << c.name;
    EXPECT_EQ(tool->Data(), nullptr) << c.name;
    EXPECT_TRUE(server.RequestsTo("GET /api/v2/team//space?archived=false").empty()) << c.name;
  }
  EXPECT_EQ(log.Sink().Count(Engine::LogType::Error), 2u);
  ExpectTokenInNoLogLine();
}

// The client puts these ids into request paths; one that is not a text (or is empty) would have
// become an empty id and a request with the token to "/team//space" or "/task//attachment".
TEST_F(ClickUpToolTest, AnIdThatIsNoTextFailsTheAnswerAndNoRequestGoesToAnEmptyId) {
  // A null `teams` keeps the standard boards, so the refresh succeeds and the bad id comes from
  // the created task. Otherwise the refresh itself fails and the task answer is not reached. Other
  // text fields accept a number as its decimal text, but an id of 123 must be rejected, not read
  // as "123".
  struct Case {
    const char* name;
    const char* teams;
    const char* task;
  } cases[] = {
      {"a numeric team id", R"({"teams":[{"id":123,"name":"Brannic Games"}]})", R"({"id":"abc"})"},
      {"a team id of null", R"({"teams":[{"id":null,"name":"Brannic Games"}]})", R"({"id":"abc"})"},
      {"a numeric task id", nullptr, R"({"id":123})"},
      {"an empty task id", nullptr, R"({"id":""})"},
      {"a task without an id", nullptr, R"({"name":"n"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MockTracker server;
    server.ServeStandardBoards();
    // This must follow ServeStandardBoards: a later answer for the same method and target replaces
    // the earlier one.
    if (c.teams) server.Answer("GET", "/team", 200, c.teams);
    server.Answer("POST", "/list/l1/task?archived=false", 200, c.task);
    // Clearing here makes the check for exactly one error apply to the current case alone.
    log.Sink().Clear();
    ClickUpSettings settings;
    settings.Host = server.Host();
    settings.Token = MockTracker::Token;
    settings.DefaultBoardPath = "Game/Sprint/Bugs";
    auto tool = ClickUpTool::Create(settings, client, [] { return Engine::Tasks::FromResult(kPng); }, nullptr);
    tool->Open();
    Settle(*tool);
    if (c.teams) {
      EXPECT_FALSE(tool->InputFieldsShown);
      EXPECT_EQ(tool->StatusLabel, "An error occurred while refreshing data. Check the log!");
    } else {
      ASSERT_TRUE(tool->InputFieldsShown);
      tool->SendScreenshotToggle = true;
      tool->OnCreateNewTask();
      Settle(*tool);
      EXPECT_EQ(tool->StatusLabel, "An error happened while creating task. Check the log!");
    }
    const auto errors = log.Sink().Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(std::string("[ClickUp] The tracker's answer has a ") + (c.teams ? "team" : "task") +
                             " whose \"id\" is not a non-empty text"),
              std::string::npos)
        << errors[0];
    // Recorded targets begin at the path and contain no scheme, so a "//" can only come from an
    // empty segment. The second check rules out an upload after a task id was rejected.
    for (const auto& seen : server.Requests()) {
      EXPECT_EQ(seen.target.find("//"), std::string::npos) << seen.target;
      EXPECT_EQ(seen.target.find("/attachment"), std::string::npos) << seen.target;
    }
  }
  ExpectTokenInNoLogLine();
}

// The only outside owner is dropped right after Open, while the read is still running. The read
// must hold the tool until its answers have been handled and then release it, so the wait is for
// the weak pointer to expire; there is no tool left to ask whether it is busy.
TEST_F(ClickUpToolTest, ClosingThePageWhileARequestRunsIsSafe) {
  tracker.ServeStandardBoards();
  ClickUpSettings settings;
  settings.Host = tracker.Host();
  std::weak_ptr<ClickUpTool> weak;
  {
    auto tool = ClickUpTool::Create(settings, client, nullptr, nullptr);
    weak = tool;
    tool->Open();
  }
  EXPECT_FALSE(weak.expired()) << "the running read keeps the tool";
  ASSERT_GE(StepFramesWithHttp(host, client, [&] { return weak.expired(); }, 40), 0);
}
