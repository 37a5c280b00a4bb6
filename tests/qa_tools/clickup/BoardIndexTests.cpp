#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "qa_tools/clickup/records/Spaces.hpp"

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
  spaces.spaces[0].RootLists = Lists::FromJson(nlohmann::json::parse(R"({"lists":[
    {"id":"l3","name":"Inbox"},{"id":"l4","name":"Inbox","statuses":[{"status":"later"}]}]})")).lists;
  spaces.spaces[1].RootLists = Lists::FromJson(nlohmann::json::parse(R"({"lists":[{"id":"l6","name":"Concepts"}]})")).lists;
  spaces.PrepareData();
  return spaces;
}

}  // namespace

TEST(BoardIndex, PathsNameSpaceFolderAndListAndAreSortedWithoutRegardToCase) {
  Spaces spaces = Tree();
  EXPECT_EQ(spaces.GetAllBoardPathIds(),
            (std::vector<std::string>{"Art/Concepts", "game/Inbox", "game/Keeps/Plain", "game/Sprint/Bugs",
                                      "game/Sprint/Empty"}));
  ASSERT_NE(spaces.GetBoardByPathId("game/Sprint/Bugs"), nullptr);
  EXPECT_EQ(spaces.GetBoardByPathId("game/Sprint/Bugs")->id, "l1");
  EXPECT_EQ(spaces.GetBoardByPathId("game/Sprint"), nullptr);
  EXPECT_EQ(spaces.GetBoardByPathId("game/Inbox")->id, "l4") << "the later root list of the same name wins";
  EXPECT_EQ(spaces.GetBoardByPathId("game/Inbox")->ParentFolder, nullptr);
}

TEST(BoardIndex, ABoardsStatusesAreItsOwnElseItsFoldersWhenItOverridesElseItsSpaces) {
  Spaces spaces = Tree();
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
  EXPECT_EQ(moved.GetBoardByPathId("Art/Concepts")->ParentSpace->name, "Art");
  moved.spaces[1].RootLists.clear();
  moved.PrepareData();
  EXPECT_EQ(moved.GetBoardByPathId("Art/Concepts"), nullptr);
}

TEST(LenientRecords, MissingKeysNullsAndOtherShapesLeaveFieldsEmpty) {
  Spaces spaces = Spaces::FromJson(nlohmann::json::parse(R"({"spaces":[
    {"id":7,"name":null,"statuses":"not a list","multiple_assignees":"yes","features":{"priorities":{"enabled":true}}},
    {"id":"8","features":{"priorities":{"priorities":[{"priority":"low","orderindex":"x"}]}}}, 5]})"));
  ASSERT_EQ(spaces.spaces.size(), 3u);
  EXPECT_EQ(spaces.spaces[0].id, "7");
  EXPECT_EQ(spaces.spaces[0].name, "");
  EXPECT_TRUE(spaces.spaces[0].statuses.empty());
  EXPECT_FALSE(spaces.spaces[0].multiple_assignees);
  EXPECT_TRUE(spaces.spaces[0].GetPriorities().empty()) << "a priority feature without a list";
  EXPECT_EQ(spaces.spaces[1].GetPriorities(), std::vector<std::string>{"low"});
  EXPECT_EQ(spaces.spaces[2].id, "");
  EXPECT_TRUE(Spaces::FromJson(nlohmann::json::parse("[1,2]")).spaces.empty());
}
