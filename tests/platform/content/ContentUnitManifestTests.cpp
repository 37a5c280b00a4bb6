/*
 * Loads a manifest from a Unit.json in a temporary content folder and checks its kind, its id and
 * the lists kept for each part, then the errors for malformed manifests. Both tests wrap their
 * members with Manifest, build a host on the folder and call LoadByAddress, which needs no frame
 * step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/content/ContentException.hpp"
#include "platform/content/ContentUnitManifest.hpp"
#include "tests/platform/content/ContentTestTypes.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::ContentUnitManifest;
using Vantorel::Testing::EngineHost;
using namespace Vantorel::Testing::ContentTest;

namespace {

// Adds the type and the address "unit" that the tests load by. The members must not be empty,
// because a comma stands before them.
std::string Manifest(const std::string& members) {
  return R"({"$type": "ContentUnitManifest", "address": "unit", )" + members + "}";
}

TEST(ContentUnitManifest, ReadsEachPartAsAListWhetherOneNameOrMany) {
  ContentFolder folder;
  folder.Write("Unit.json", Manifest(R"("kind": "Card", "id": "006",
      "files": {"config": "Cards/006.json", "abilities": ["Abilities/a.json", "Abilities/b.json"], "none": []},
      "keys": {"localization": "General/ability_006"})"));
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  // LoadByAddress is not told which type to expect, so the cast gives null if the asset turns out
  // to be of another one.
  auto manifest = std::dynamic_pointer_cast<ContentUnitManifest>(host.Content().LoadByAddress("unit"));
  ASSERT_NE(manifest, nullptr);
  EXPECT_EQ(manifest->Kind(), "Card");
  EXPECT_EQ(manifest->Id(), "006");
  EXPECT_EQ(manifest->FilesOf("config"), std::vector<std::string>{"Cards/006.json"});
  EXPECT_EQ(manifest->FilesOf("abilities"), (std::vector<std::string>{"Abilities/a.json", "Abilities/b.json"}));
  EXPECT_TRUE(manifest->FilesOf("none").empty());
  // A part the data does not mention gives an empty list, just like the part none that is listed
  // as empty.
  EXPECT_TRUE(manifest->FilesOf("portrait").empty());
  EXPECT_EQ(manifest->KeysOf("localization"), std::vector<std::string>{"General/ability_006"});
  EXPECT_EQ(manifest->Files().size(), 3u);
}

TEST(ContentUnitManifest, RefusesAManifestThatCannotSayWhatItLists) {
  struct Case {
    std::string members;
    std::string error;
  };
  // Items count from 0, so the 6 in ["a.json", 6] is item 1, while a lone 6 is reported for its
  // part without an item.
  const std::vector<Case> cases = {
      {R"("id": "006")", "names the kind"},
      {R"("kind": "Card")", "names the id"},
      {R"("kind": "Card", "id": "006", "files": ["Cards/006.json"])", "expected an object of parts"},
      {R"("kind": "Card", "id": "006", "files": {"config": 6})", "field 'files', part 'config': expected a name or a list of names"},
      {R"("kind": "Card", "id": "006", "files": {"abilities": ["a.json", 6]})", "field 'files', part 'abilities', item 1: expected a string"},
      {R"("kind": "Card", "id": "006", "keys": {"localization": [""]})", "field 'keys', part 'localization': names an empty string"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.members);
    ContentFolder folder;
    folder.Write("Unit.json", Manifest(c.members));
    EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
    try {
      host.Content().LoadByAddress("unit");
      ADD_FAILURE() << "loaded";
    } catch (const Engine::ContentException& error) {
      // Looks for a fragment, so the cases do not depend on the text around it.
      EXPECT_THAT(error.what(), ::testing::HasSubstr(c.error));
    }
  }
}

}  // namespace
