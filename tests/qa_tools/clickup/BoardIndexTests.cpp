/*
 * Checks how task-board records are read from JSON and indexed by path. Tree() attaches folders
 * and lists to two spaces and then calls PrepareData, which builds the lookup behind
 * GetBoardByPathId and GetAllBoardPathIds. The index tests cover path names, inherited statuses,
 * moving the tree and rebuilding it. The reading tests show that wrong or absent fields are left
 * empty, while a bad id raises CustomNetworkingException.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "qa_tools/clickup/CustomNetworkingException.hpp"
#include "qa_tools/clickup/records/Board.hpp"
#include "qa_tools/clickup/records/ClickUpTask.hpp"
#include "qa_tools/clickup/records/Folder.hpp"
#include "qa_tools/clickup/records/Spaces.hpp"
#include "qa_tools/clickup/records/Teams.hpp"

using namespace QATools::ClickUp;

namespace {

// Two spaces read the way the screen reads them: the space answer, then each space's folders
// and folderless lists.
Spaces Tree() {
  Spaces spaces = Spaces::FromJson(nlohmann::json::parse(R"({"spaces":[
    {"id":"1","name":"game","statuses":[{"status":"open"},{"status":"closed"}]},
    {"id":"2","name":"Art","statuses":[{"status":"sketch"}]}]})"));
  spaces.spaces[0].Folders = Folders::FromJson(nlohmann::json::parse(R"({"folders":[
    {"id":"f1","name":"Sprint","override_statuses":true,"statuses":[{"status":"folder-status"}],
     "lists":[{"id":"l1","name":"Bugs"},{"id":"l2","name":"Empty","statuses":[]}]},
    {"id":"f2","name":"Keeps","override_statuses":false,"statuses":[{"status":"ignored"}],
     "lists":[{"id":"l5","name":"Plain"}]}]})")).folders;
  // Two root lists share the name "Inbox" on purpose, so both lead to one path and the test can
  // see which of them is kept.
  spaces.spaces[0].RootLists = Lists::FromJson(nlohmann::json::parse(R"({"lists":[
    {"id":"l3","name":"Inbox"},{"id":"l4","name":"Inbox","statuses":[{"status":"later"}]}]})")).lists;
  spaces.spaces[1].RootLists = Lists::FromJson(nlohmann::json::parse(R"({"lists":[{"id":"l6","name":"Concepts"}]})")).lists;
  // Has to come after everything is attached, since lists added later are not in the index until
  // it runs again.
  spaces.PrepareData();
  return spaces;
}

}  // namespace

TEST(BoardIndex, PathsNameSpaceFolderAndListAndAreSortedWithoutRegardToCase) {
  Spaces spaces = Tree();
  // Six lists give five paths because the two called "Inbox" share one. Lists outside a folder
  // have a path of just space and list.
  EXPECT_EQ(spaces.GetAllBoardPathIds(),
            (std::vector<std::string>{"Art/Concepts", "game/Inbox", "game/Keeps/Plain", "game/Sprint/Bugs",
                                      "game/Sprint/Empty"}));
  ASSERT_NE(spaces.GetBoardByPathId("game/Sprint/Bugs"), nullptr);
  EXPECT_EQ(spaces.GetBoardByPathId("game/Sprint/Bugs")->id, "l1");
  // A path that ends at a folder names no board, so the lookup gives null.
  EXPECT_EQ(spaces.GetBoardByPathId("game/Sprint"), nullptr);
  EXPECT_EQ(spaces.GetBoardByPathId("game/Inbox")->id, "l4") << "the later root list of the same name wins";
  EXPECT_EQ(spaces.GetBoardByPathId("game/Inbox")->ParentFolder, nullptr);
}

TEST(BoardIndex, ABoardsStatusesAreItsOwnElseItsFoldersWhenItOverridesElseItsSpaces) {
  Spaces spaces = Tree();
  // Each row takes another route. "Bugs" has no statuses and its folder overrides, so it uses the
  // folder's. "Plain" sits in a folder that does not override, so that folder's "ignored" is
  // skipped and the space's "open" and "closed" apply. Lists outside a folder fall back to their
  // space unless they bring their own.
  struct Case {
    const char* path;
    std::vector<std::string> statuses;
  } cases[] = {
      {"game/Sprint/Bugs", {"folder-status"}},
      {"game/Sprint/Empty", {}},  // an empty list of its own is its own
      {"game/Keeps/Plain", {"open", "closed"}},
      {"game/Inbox", {"later"}},
      {"Art/Concepts", {"sketch"}},
  };
  for (const Case& c : cases) EXPECT_EQ(spaces.GetBoardByPathId(c.path)->GetStatusesNames(), c.statuses) << c.path;
}

TEST(BoardIndex, TheTreeMovesWithItsIndexAndReadingAgainRebuildsIt) {
  Spaces spaces = Tree();
  Spaces moved = std::move(spaces);
  ASSERT_NE(moved.GetBoardByPathId("Art/Concepts"), nullptr);
  // Following the parent pointer after the move shows that the links inside the tree still lead to
  // the right space.
  EXPECT_EQ(moved.GetBoardByPathId("Art/Concepts")->ParentSpace->name, "Art");
  // The index was built from the list removed here, so nothing is looked up until PrepareData has
  // run again.
  moved.spaces[1].RootLists.clear();
  moved.PrepareData();
  EXPECT_EQ(moved.GetBoardByPathId("Art/Concepts"), nullptr);
}

TEST(LenientRecords, MissingKeysNullsAndOtherShapesLeaveFieldsEmpty) {
  // The first space has a null name, a text where a list belongs and a text where a flag belongs.
  // The second has a priority whose order is no number.
  Spaces spaces = Spaces::FromJson(nlohmann::json::parse(R"({"spaces":[
    {"id":"7","name":null,"statuses":"not a list","multiple_assignees":"yes","features":{"priorities":{"enabled":true}}},
    {"id":"8","features":{"priorities":{"priorities":[{"priority":"low","orderindex":"x"}]}}}]})"));
  ASSERT_EQ(spaces.spaces.size(), 2u);
  EXPECT_EQ(spaces.spaces[0].id, "7");
  EXPECT_EQ(spaces.spaces[0].name, "");
  EXPECT_TRUE(spaces.spaces[0].statuses.empty());
  EXPECT_FALSE(spaces.spaces[0].multiple_assignees);
  EXPECT_TRUE(spaces.spaces[0].GetPriorities().empty()) << "a priority feature without a list";
  // The unusable order value does not cost the entry: its name "low" is still returned.
  EXPECT_EQ(spaces.spaces[1].GetPriorities(), std::vector<std::string>{"low"});
  // Even an answer that is an array and not an object reads as no spaces, without an exception.
  EXPECT_TRUE(Spaces::FromJson(nlohmann::json::parse("[1,2]")).spaces.empty());
}

// Only the ids are strict: the client puts them into request paths.
TEST(LenientRecords, AnIdThatIsNoNonEmptyTextFailsTheAnswerNamingTheRecord) {
  // Each row pairs an answer with the reader for it and the text its error must contain. A bare 5
  // in place of a space has no id at all and is reported as "nothing". An empty id inside a
  // folder's list is blamed on the list, not on the folder around it.
  struct Case {
    const char* answer;
    std::function<void(const nlohmann::json&)> read;
    const char* message;
  } cases[] = {
      {R"({"spaces":[{"id":7}]})", [](const nlohmann::json& j) { Spaces::FromJson(j); },
       "a space whose \"id\" is not a non-empty text but 7"},
      {R"({"spaces":[{"id":"s1"}, 5]})", [](const nlohmann::json& j) { Spaces::FromJson(j); },
       "a space whose \"id\" is not a non-empty text but nothing"},
      {R"({"folders":[{"id":"f1","lists":[{"id":""}]}]})", [](const nlohmann::json& j) { Folders::FromJson(j); },
       "a list whose \"id\" is not a non-empty text but \"\""},
      {R"({"folders":[{"id":{"a":1}}]})", [](const nlohmann::json& j) { Folders::FromJson(j); },
       "a folder whose \"id\" is not a non-empty text but {\"a\":1}"},
      {R"({"lists":[{"id":true}]})", [](const nlohmann::json& j) { Lists::FromJson(j); },
       "a list whose \"id\" is not a non-empty text but true"},
      {R"({"teams":[{"id":1e30,"name":"Brannic Games"}]})", [](const nlohmann::json& j) { Teams::FromJson(j); },
       "a team whose \"id\" is not a non-empty text but 1e+30"},
      {R"({"id":123})", [](const nlohmann::json& j) { ClickUpTask::FromJson(j); },
       "a task whose \"id\" is not a non-empty text but 123"},
  };
  for (const Case& c : cases) {
    // Adds the answer to any failure message in this round, since all rows share the same checks.
    SCOPED_TRACE(c.answer);
    try {
      c.read(nlohmann::json::parse(c.answer));
      ADD_FAILURE() << "read";
    } catch (const CustomNetworkingException& error) {
      // Searches for the text inside the message, so the exception may put more words around it.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}
