/*
 * Registers functions under a tag value, finds them again by the tag's type and calls them; a
 * second test reads the category, label and colour of a TesterAction. Registrations outlive the
 * call that makes them, so the first test uses tag types of its own and counts what it finds.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app_core/reflection/ReflectionTools.hpp"
#include "app_core/reflection/TesterAction.hpp"

using BrannicGames::BuildSetuper::Runtime::ReflectionTools;

namespace {

// A tag type of this test only, so that other tests' registrations never show up here.
struct FixTag {
  std::string version;
};

// The registered functions take no arguments and capture nothing, so they record their runs in
// this shared list. The test empties it before invoking them.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}
void FirstFix() { Calls().push_back("first"); }
void SecondFix() { Calls().push_back("second"); }

struct UnusedTag {};

}  // namespace

TEST(ReflectionTools, FindsTaggedMethodsInRegistrationOrderAndCallsThem) {
  ReflectionTools::RegisterAttributedStaticVoidMethod(FixTag{"1.2.0"}, "Fixes::First", &FirstFix);
  ReflectionTools::RegisterAttributedStaticVoidMethod(FixTag{"1.0.0"}, "Fixes::Second", &SecondFix);
  // A method with two tags is listed once per tag.
  ReflectionTools::RegisterAttributedStaticVoidMethod(FixTag{"2.0.0"}, "Fixes::First", &FirstFix);

  auto found = ReflectionTools::FindAllAttributedStaticVoidMethods<FixTag>();
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].first.version, "1.2.0");
  EXPECT_EQ(found[0].second.Name, "Fixes::First");
  EXPECT_EQ(found[1].first.version, "1.0.0");
  EXPECT_EQ(found[2].first.version, "2.0.0");

  Calls().clear();
  for (auto& [tag, method] : found) method.Invoke();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"first", "second", "first"}));

  EXPECT_TRUE(ReflectionTools::FindAllAttributedStaticVoidMethods<UnusedTag>().empty());
  // A null function is refused and leaves nothing behind: the count below is still 3.
  EXPECT_THROW(ReflectionTools::RegisterAttributedStaticVoidMethod(FixTag{"3"}, "Fixes::None", nullptr),
               std::invalid_argument);
  EXPECT_EQ(ReflectionTools::FindAllAttributedStaticVoidMethods<FixTag>().size(), 3u);
}

TEST(TesterAction, CarriesCategoryColourAndAFixedOrComputedLabel) {
  int snapshots = 0;
  // Three colour components are enough; alpha is then 1.
  Vantorel::TesterAction fixed("qa-test", "clear databases", {1.0f, 0.46f, 0.46f});
  // The label function runs on each Label() call, so raising `snapshots` from 0 to 1 turns EMPTY
  // into OK without a new action.
  Vantorel::TesterAction live("qa-test", [&snapshots] { return snapshots > 0 ? "OK" : "EMPTY"; },
                              {0.03f, 0.0f, 0.24f, 0.5f});
  EXPECT_EQ(fixed.Category(), "qa-test");
  EXPECT_EQ(fixed.Label(), "clear databases");
  EXPECT_FLOAT_EQ(fixed.Colour().g, 0.46f);
  EXPECT_FLOAT_EQ(fixed.Colour().a, 1.0f);
  EXPECT_EQ(live.Label(), "EMPTY");
  snapshots = 1;
  EXPECT_EQ(live.Label(), "OK");
  EXPECT_FLOAT_EQ(live.Colour().a, 0.5f);
}
