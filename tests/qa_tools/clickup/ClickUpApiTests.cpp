/*
 * Checks the tracker client at two levels: URLs and requests are built and compared without a
 * server, while whole calls go over loopback HTTP to a MockTracker. In the fixture a test first
 * registers the tracker's answers, then starts a call and gets a task; Await or FailureOf steps
 * engine frames until the task completes and hands back its result or its error text. The tracker
 * records what arrived, so a test can check what was sent as well as what was read. A route with
 * no registered answer gives 404, so answers must be in place before the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/async/Task.hpp"
#include "platform/log/Log.hpp"
#include "qa_tools/clickup/ClickUpAPI.hpp"
#include "qa_tools/clickup/CustomNetworking.hpp"
#include "qa_tools/clickup/CustomNetworkingException.hpp"
#include "tests/platform/net/support/HttpFrames.hpp"
#include "tests/qa_tools/clickup/MockTracker.hpp"
#include "tests/support/EngineHost.hpp"

using namespace QATools::ClickUp;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::MockTracker;
using Vantorel::Testing::StepFramesWithHttp;

namespace {

class ClickUpApiTest : public ::testing::Test {
 protected:
  ClickUpSettings Settings() const {
    ClickUpSettings settings;
    settings.Host = tracker.Host();
    settings.Token = MockTracker::Token;
    return settings;
  }

  // Steps frames until the task completes; a negative step result is reported as a failure. The
  // check is EXPECT because ASSERT returns without a value, which does not compile in a function
  // returning T. If the call failed, GetResult throws out of here and the test fails.
  template <class T>
  T Await(Engine::Task<T> task) {
    EXPECT_GE(StepFramesWithHttp(host, client, [&] { return task.IsCompleted(); }, 20), 0);
    return task.GetResult();
  }

  // Counterpart of Await for calls that must fail. Only CustomNetworkingException is turned into
  // text; another exception type escapes and fails the test. A call that succeeds is reported
  // through ADD_FAILURE, and the empty string then merely satisfies the return type.
  template <class T>
  std::string FailureOf(Engine::Task<T> task) {
    EXPECT_GE(StepFramesWithHttp(host, client, [&] { return task.IsCompleted(); }, 20), 0);
    try {
      task.GetResult();
    } catch (const CustomNetworkingException& error) {
      return error.what();
    }
    ADD_FAILURE() << "the task did not fail";
    return {};
  }

  // The order of these members matters: `api` is initialised from Settings(), which asks `tracker`
  // for its host, and from `client`, so both must be declared above it.
  MockTracker tracker;
  EngineHost host;
  Engine::HttpClient client;
  ClickUpAPI api{Settings(), client};
};

}  // namespace

// An absent optional and an empty one differ: without path params "/team/{teamId}" keeps its
// placeholder untouched, and an empty query still adds the "?" that an absent one leaves out.
// Query pairs stay in the order given, so b=2 comes before a=1. Reserved characters are
// percent-encoded, which turns "../../team?x=1#" into "..%2F..%2Fteam%3Fx%3D1%23" and keeps
// "a&archived=true" from adding a second parameter.
TEST(CustomNetworkingUrls, PutsEncodedPathValuesAndTheQueryInOrderAfterTheBase) {
  Engine::HttpClient client;
  CustomNetworking networking(client, "https://tracker.example", "/api/v2", {}, {});
  struct Case {
    std::string path;
    std::optional<CustomNetworking::PathParams> pathParams;
    std::optional<CustomNetworking::QueryParams> query;
    std::string url;
  } cases[] = {
      {"/space/{spaceId}/folder", CustomNetworking::PathParams{{"spaceId", "90"}}, std::nullopt,
       "https://tracker.example/api/v2/space/90/folder"},
      {"/space/{spaceId}/folder", CustomNetworking::PathParams{{"spaceId", "90"}}, ClickUpAPI::DefaultQuery(),
       "https://tracker.example/api/v2/space/90/folder?archived=false"},
      {"/team", std::nullopt, CustomNetworking::QueryParams{}, "https://tracker.example/api/v2/team?"},
      {"/team/{teamId}", std::nullopt, std::nullopt, "https://tracker.example/api/v2/team/{teamId}"},
      {"/x", std::nullopt, CustomNetworking::QueryParams{{"b", "2"}, {"a", "1"}},
       "https://tracker.example/api/v2/x?b=2&a=1"},
      // Outside text stays one path segment and one query value.
      {"/task/{taskId}/attachment", CustomNetworking::PathParams{{"taskId", "../../team?x=1#"}}, std::nullopt,
       "https://tracker.example/api/v2/task/..%2F..%2Fteam%3Fx%3D1%23/attachment"},
      {"/x", std::nullopt, CustomNetworking::QueryParams{{"q", "a&archived=true"}},
       "https://tracker.example/api/v2/x?q=a%26archived%3Dtrue"},
  };
  for (const Case& c : cases) EXPECT_EQ(networking.BuildURL(c.path, c.pathParams, c.query), c.url) << c.path;
  // Once path params are given, a placeholder they do not cover is an error, unlike the case above
  // where none were given at all.
  EXPECT_THROW(CustomNetworking::BuildPath("/team/{teamId}/space", CustomNetworking::PathParams{{"other", "1"}}),
               CustomNetworkingException);
}

// Header names are matched without regard to case: the call's "content-type" replaces the value of
// the base "Content-Type" instead of adding an entry, so three headers result from the four passed
// in.
TEST(CustomNetworkingUrls, CallHeadersFollowTheBaseHeadersAndANameSetTwiceKeepsTheLaterValue) {
  Engine::HttpClient client;
  CustomNetworking networking(client, "https://h", "/p", {{"Authorization", "tok"}, {"Content-Type", "application/json"}},
                              {"tok"});
  Engine::HttpRequest request = networking.CreateRequest(
      "POST", "/a", std::nullopt, std::nullopt, Engine::HttpHeaders{{"content-type", "multipart/form-data"}, {"X", "1"}},
      std::string("body"));
  EXPECT_EQ(request.headers, (Engine::HttpHeaders{{"Authorization", "tok"}, {"Content-Type", "multipart/form-data"}, {"X", "1"}}));
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.body, "body");
}

// The token is expected as the whole Authorization value, with no scheme word in front. The calls
// are awaited one after another, so the recorded targets have a fixed order and can be compared as
// a list.
TEST_F(ClickUpApiTest, ReadsCarryTheTokenAloneAsAuthorizationAndOnlyTheSpaceReadsTheDefaultQuery) {
  tracker.ServeStandardBoards();
  Teams teams = Await(api.GetAuthorizedTeams());
  ASSERT_EQ(teams.teams.size(), 2u);
  EXPECT_EQ(teams.teams[1].name, "Brannic Games");
  Engine::Task<Spaces> spacesRead = api.GetSpaces("t1");
  // The task is stepped here by hand, not through Await, so that it stays alive as long as
  // `spaces` refers to its result.
  ASSERT_GE(StepFramesWithHttp(host, client, [&] { return spacesRead.IsCompleted(); }, 20), 0);
  const Spaces& spaces = spacesRead.GetResult();
  ASSERT_EQ(spaces.spaces.size(), 2u);
  EXPECT_EQ(spaces.spaces[0].GetPriorities(), (std::vector<std::string>{"urgent", "high", "normal", "low"}));
  // The second space's answer has no "features" key; that reads as an empty list of priorities,
  // not as an error.
  EXPECT_TRUE(spaces.spaces[1].GetPriorities().empty());
  Folders folders = Await(api.GetFolders("s1"));
  ASSERT_EQ(folders.folders.size(), 1u);
  EXPECT_EQ(folders.folders[0].lists.size(), 2u);
  Await(api.GetFolderlessLists("s1"));

  std::vector<std::string> targets;
  for (const auto& seen : tracker.Requests()) {
    targets.push_back(seen.method + " " + seen.target);
    EXPECT_EQ(seen.authorization, MockTracker::Token) << seen.target;
    EXPECT_EQ(seen.contentType, "application/json") << seen.target;
  }
  EXPECT_EQ(targets, (std::vector<std::string>{"GET /api/v2/team", "GET /api/v2/team/t1/space?archived=false",
                                               "GET /api/v2/space/s1/folder?archived=false",
                                               "GET /api/v2/space/s1/list?archived=false"}));
}

// The posted body is compared as text, so key order, escaping and the nulls for unset fields all
// count. In the answer, the unknown key is ignored, and missing ones leave defaults: a JSON null
// for date_closed and an empty username for creator.
TEST_F(ClickUpApiTest, TheTaskIsPostedAsJsonInFieldOrderWithNullsAndTheAnswerIsReadLeniently) {
  tracker.Answer("POST", "/list/l1/task?archived=false", 200,
                 R"({"id":"123","name":"n","orderindex":7,"status":{"status":"to do","orderindex":"2"},"unknown":{"a":1},
                     "tags":[{"name":"bug"}],"list":{"id":"l1"},"url":"https://t/abc"})");
  TaskParams params;
  params.name = "Crash on start";
  params.markdown_description = "md \"quoted\"";
  params.tags = {"engine-generated", "bug"};
  params.priority = 3;
  ClickUpTask task = Await(api.CreateTask("l1", params));
  EXPECT_EQ(task.id, "123");
  EXPECT_EQ(task.status.orderindex, 2) << "a text of digits read into an integer field becomes that integer";
  EXPECT_EQ(task.orderindex, "7") << "a number read into a text field becomes its decimal text";
  EXPECT_EQ(task.list.id, "l1");
  EXPECT_EQ(task.tags.size(), 1u);
  EXPECT_TRUE(task.date_closed.is_null());
  EXPECT_EQ(task.creator.username, "");

  auto posted = tracker.RequestsTo("POST /api/v2/list/l1/task?archived=false");
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].body,
            R"({"name":"Crash on start","description":null,"markdown_description":"md \"quoted\"",)"
            R"("tags":["engine-generated","bug"],"status":null,"priority":3})");
  EXPECT_EQ(posted[0].contentType, "application/json");
}

// The check comes before sending: the message quotes the route with its placeholder, not a built
// URL, and the tracker must have recorded no request at the end.
TEST_F(ClickUpApiTest, ARequestForAnEmptyIdIsNotSent) {
  const std::string spaces = FailureOf(api.GetSpaces(""));
  EXPECT_EQ(spaces, "[CustomNetworking] The request '/team/{teamId}/space' was not sent: its teamId is empty");
  EXPECT_NE(FailureOf(api.GetFolders("")).find("its spaceId is empty"), std::string::npos);
  EXPECT_NE(FailureOf(api.GetLists("")).find("its folderId is empty"), std::string::npos);
  EXPECT_NE(FailureOf(api.CreateTask("", TaskParams{})).find("its listId is empty"), std::string::npos);
  EXPECT_EQ(FailureOf(api.AttachFileToTask("", "screenshot.png", "png")),
            "[CustomNetworking] The request '/task/{taskId}/attachment' was not sent: its taskId is empty");
  EXPECT_TRUE(tracker.Requests().empty());
}

TEST_F(ClickUpApiTest, TheAttachmentIsAMultipartUploadWithTheFixedBoundaryAndNoQuery) {
  tracker.Answer("POST", "/task/abc/attachment", 200, R"({"id":"att","date":1700000000000,"title":"screenshot.png"})");
  tracker.Answer("POST", "/task/abd/attachment", 200, R"({"id":"att2"})");
  // The explicit length of 10 keeps the two trailing zero bytes; building from the bare literal
  // would stop after 8. The upload is later compared with this value, so a client that treats the
  // bytes as a C string fails here.
  const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0", 10);
  AttachmentPostInfo info = Await(api.AttachFileToTask("abc", "screenshot.png", png));
  EXPECT_EQ(info.id, "att");
  // This value does not fit in 32 bits, so the field has to be a wider integer.
  EXPECT_EQ(info.date, 1700000000000);
  // The upper-case suffix is deliberate: "screenshot.png" is sent as image/png, but
  // "screenshot.PNG" falls back to application/octet-stream. A separate task id keeps the two
  // uploads apart in the recorded requests.
  Await(api.AttachFileToTask("abd", "screenshot.PNG", "bytes"));

  auto first = tracker.RequestsTo("POST /api/v2/task/abc/attachment");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].authorization, MockTracker::Token);
  EXPECT_EQ(first[0].contentType, "multipart/form-data; boundary=bfuhfhbaufhbbaufyy23ygyb4fo877");
  // The form has two parts: "filename" carries the file's name as its content, and "attachment"
  // carries the bytes together with a file name and type of their own.
  ASSERT_EQ(first[0].files.count("filename"), 1u);
  EXPECT_EQ(first[0].files.find("filename")->second.content, "screenshot.png");
  EXPECT_EQ(first[0].files.find("filename")->second.content_type, "multipart/form-data");
  ASSERT_EQ(first[0].files.count("attachment"), 1u);
  const auto& attachment = first[0].files.find("attachment")->second;
  EXPECT_EQ(attachment.filename, "screenshot.png");
  EXPECT_EQ(attachment.content_type, "image/png");
  EXPECT_EQ(attachment.content, png);

  auto second = tracker.RequestsTo("POST /api/v2/task/abd/attachment");
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].files.find("attachment")->second.content_type, "application/octet-stream");
}

TEST_F(ClickUpApiTest, AnErrorStatusFailsWithTheUrlTheStatusLineAndTheAnswerCutShortButNeverTheToken) {
  tracker.Answer("GET", "/team", 401, R"({"err":"Token invalid","ECODE":"OAUTH_025"})");
  EXPECT_EQ(FailureOf(api.GetAuthorizedTeams()),
            "[CustomNetworking] Error (code 401) in Request '" + tracker.Host() +
                "/api/v2/team': HTTP/1.1 401 Unauthorized\nErrorResponse: {\"err\":\"Token invalid\",\"ECODE\":\"OAUTH_025\"}");

  // A server that echoes the token and answers at length.
  const std::string longAnswer = "token was " + std::string(MockTracker::Token) + " " + std::string(2000, 'x');
  tracker.Answer("GET", "/space/s9/list?archived=false", 500, longAnswer);
  std::string failure = FailureOf(api.GetFolderlessLists("s9"));
  EXPECT_EQ(failure.find(MockTracker::Token), std::string::npos);
  EXPECT_NE(failure.find("ErrorResponse: token was ***"), std::string::npos) << failure;
  // The count shows that the token is replaced before the text is cut. With "***" in place the
  // answer has 10 + 3 + 1 + 2000 = 2014 bytes, of which 500 are kept and 1514 reported. Cutting
  // first would count the 43-byte token and report 1554.
  EXPECT_NE(failure.find("... (1514 more bytes)"), std::string::npos) << failure;
  EXPECT_LT(failure.size(), 700u);

  // Status 200 is not enough: a body that does not parse raises the same exception type as an
  // error status.
  tracker.Answer("GET", "/space/s8/folder?archived=false", 200, "<html>not json</html>");
  EXPECT_NE(FailureOf(api.GetFolders("s8")).find("is not JSON"), std::string::npos);
}

// HostProblem returns an empty text for a usable host. Plain http passes for the loopback names
// and addresses listed, but "localhost.example" is an ordinary host and is refused. A path or a
// user part makes even an https host unusable.
TEST(ClickUpApiHost, AHostThatIsMissingOrWouldSendTheTokenInTheClearFailsEveryCallWithItsReason) {
  EngineHost host;
  Engine::HttpClient client;
  struct Case {
    std::string host;
    bool usable;
  } cases[] = {{"", false},
               {"http://tracker.example", false},
               {"http://localhost.example", false},
               {"ftp://tracker.example", false},
               {"https://tracker.example/api", false},
               {"https://user@tracker.example", false},
               {"https://tracker.example", true},
               {"https://tracker.example:8443", true},
               {"http://127.0.0.1:8080", true},
               {"http://localhost", true},
               {"http://[::1]:80", true}};
  for (const Case& c : cases) {
    ClickUpSettings settings;
    settings.Host = c.host;
    EXPECT_EQ(settings.HostProblem().empty(), c.usable) << c.host << ": " << settings.HostProblem();
  }
  ClickUpSettings unset;
  unset.Token = MockTracker::Token;
  ClickUpAPI api(unset, client);
  auto task = api.GetAuthorizedTeams();
  // No frame has been stepped yet, so the failure must already be in the task when the call
  // returns it.
  ASSERT_TRUE(task.IsFaulted());
  try {
    task.GetResult();
  } catch (const CustomNetworkingException& error) {
    EXPECT_EQ(std::string(error.what()),
              "The task tracker's host is not set (VANTOREL_TASK_TRACKER_HOST or \"Host\" in local/task_tracker.json)");
  }
}
