/*
 * Follows a deck from a comma separated line to its cards: the line is split, ids are looked up,
 * and the result is cut or filled to five slots with the repair logged. Tests that build decks
 * first create a CardsWorld, since the lookup needs its cards. A deck can also be built from a
 * list of configurations, with a flag that leaves its size alone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/cards/CardDeck.hpp"
#include "platform/log/Log.hpp"
#include "tests/stages/support/CardsWorld.hpp"

namespace {

using Vantorel::Testing::Stages::CardsWorld;
using Vantorel::CardDeck;

TEST(CardDeck, LinesSplitIntoFieldsWithQuotedRunsKept) {
  struct Case {
    const char* line;
    std::vector<std::string> fields;
  };
  // Empty fields are kept, also after a final comma, and an empty line is one empty field. A comma
  // inside quotes does not split, and the quotes stay in the field, doubled ones included.
  const Case cases[] = {
      {"006,002,003,004,013", {"006", "002", "003", "004", "013"}},
      {"006,,002", {"006", "", "002"}},
      {"", {""}},
      {"006,", {"006", ""}},
      {R"("a,b",c)", {R"("a,b")", "c"}},
      {R"("say ""hi""",x)", {R"("say ""hi""")", "x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(CardDeck::ParseCsvDeckString(c.line), c.fields) << c.line;
}

TEST(CardDeck, DecksAreForcedToFiveSlotsWithTheRepairLogged) {
  CardsWorld world;
  struct Case {
    const char* line;
    const char* slots;
    // Null means that no error may be logged at all.
    const char* logged;
  };
  // In "006,,002" the empty field gives no card, so two remain and 002 is repeated three times.
  const Case cases[] = {
      {"006,002,003,004,013", "006,002,003,004,013", nullptr},
      {"006,002,003", "006,002,003,003,003",
       "[Cards]Trying to create deck with 3 cards. Repeating last card 2 times to fulfill missing deck slots."},
      {"006,,002", "006,002,002,002,002",
       "[Cards]Trying to create deck with 2 cards. Repeating last card 3 times to fulfill missing deck slots."},
      {"001,002,003,004,005,006,007", "001,002,003,004,005",
       "[Cards]Trying to create deck with 7 cards. Getting only first 5 cards."},
  };
  for (const Case& c : cases) {
    // Opened anew for each case, before the deck is made, so a line from one case cannot satisfy
    // another.
    Engine::ScopedLogCapture log;
    EXPECT_EQ(CardDeck(std::string(c.line)).ToString(), c.slots) << c.line;
    if (c.logged) {
      EXPECT_TRUE(log->Contains(c.logged)) << c.line;
    } else {
      EXPECT_EQ(log->Count(Engine::LogType::Error), 0u) << c.line;
    }
  }
  // An unknown id is warned about and drops out.
  Engine::ScopedLogCapture log;
  CardDeck withUnknown(std::string("006,xyz"));
  EXPECT_TRUE(log->Contains("[Cards]Card [id:'xyz'] could not be found to be cached internally on CardService"));
  // With xyz gone, 006 is the last card left and fills the other four slots.
  EXPECT_EQ(withUnknown.ToString(), "006,006,006,006,006");
  EXPECT_EQ(withUnknown.Cards().size(), 5u);
}

TEST(CardDeck, ASuppressedDeckKeepsItsSlots) {
  CardsWorld world;
  auto all = world.service->GetAllCachedCardConfigs();
  // Needs at least seven cached cards, or begin() + 7 runs past the end.
  CardDeck seven(CardDeck::ConfigList(all.begin(), all.begin() + 7), true);
  EXPECT_EQ(seven.CardConfigs().size(), 7u);
  // Even without the flag an empty list stays empty, as there is no last card to repeat.
  CardDeck empty(CardDeck::ConfigList{}, false);
  EXPECT_TRUE(empty.CardConfigs().empty());
  EXPECT_TRUE(empty.Cards().empty());
}

}  // namespace
