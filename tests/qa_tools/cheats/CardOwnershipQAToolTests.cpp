/*
 * Checks the cheats that give cards, limit level changes and list card ids. The ownership test
 * swaps in a card service that records what it is given, then drives the cheats through the static
 * registry, by command name and by button. The other two tests call their tools directly, one with
 * numbers and one with a service returning two fixed cards.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/UnitCardConfig.hpp"
#include "platform/log/Log.hpp"
#include "qa_tools/cheats/CardCreditQATool.hpp"
#include "qa_tools/cheats/CardOwnershipQATool.hpp"
#include "qa_tools/cheats/CardProgressionQATools.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/cards/EmptyCardService.hpp"

namespace {

// Stands in for the card service and keeps each request as one list of ids. A single card becomes
// a list of one, so both kinds of call end up in the same record in the order they were made.
class RecordingCardService : public Vantorel::Testing::EmptyCardService {
 public:
  void AddNewCard(const std::string& id) override { given.push_back({id}); }
  void AddNewCards(const std::vector<std::string>& ids) override { given.push_back(ids); }
  std::vector<std::vector<std::string>> given;
};

}  // namespace

TEST(CardOwnershipQATools, ACardNumberGivesThatCardAndAWordIsLoggedAsInvalid) {
  Vantorel::Testing::ScopedGameServices services;
  Engine::ScopedLogCapture log;
  // The test keeps its own shared pointer so that it can read the record after handing the service
  // over.
  auto cards = std::make_shared<RecordingCardService>();
  ServiceLocator::GameServices::RegisterService<Vantorel::ICardService>(cards);
  QATools::QAToolsRegistry::Clear();
  QATools::CardOwnershipQATool::RegisterTesterActions();

  // The number is padded to three digits: "7" is given as "007".
  QATools::QAToolsRegistry::Call("CardOwnershipQATool.GiveCard", {"7"});
  QATools::QAToolsRegistry::Call("CardOwnershipQATool.GiveCard", {"x"});
  EXPECT_TRUE(log.Sink().Contains("Trying to use Card Ownership QATool with invalid 'x' value"));
  ASSERT_TRUE(QATools::QAToolsRegistry::PressButton("Card Ownership", "Give CORE LOOP cards"));
  ASSERT_TRUE(QATools::QAToolsRegistry::PressButton("Card Ownership", "Give all cards"));
  // Four cheats ran but three requests are expected, because "x" is logged and gives nothing. The
  // assert also guards the indexing below.
  ASSERT_EQ(cards->given.size(), 3u);
  EXPECT_EQ(cards->given[0], std::vector<std::string>{"007"});
  EXPECT_EQ(cards->given[1],
            (std::vector<std::string>{"002", "003", "004", "005", "006", "008", "009", "010", "011", "013", "014"}));
  ASSERT_EQ(cards->given[2].size(), 100u);
  EXPECT_EQ(cards->given[2].front(), "001");
  EXPECT_EQ(cards->given[2].back(), "100");
  QATools::QAToolsRegistry::Clear();
}

TEST(CardProgressionQATools, ChangesStayWithinZeroAndTheLargestLevel) {
  // The result is the change that may be applied, not the new value. From 3, an amount of -5 would
  // end at -2, so the change is cut to -3. From two below the largest value, 5 is cut to 2, where
  // a plain 32-bit addition would overflow.
  struct Case {
    int32_t value, amount, change;
  } cases[] = {{3, 1, 1},
               {3, -5, -3},
               {0, -1, 0},
               {7, std::numeric_limits<int32_t>::min(), -7},
               {std::numeric_limits<int32_t>::max() - 2, 5, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(QATools::CardProgressionQATools::BoundedChange(c.value, c.amount), c.change) << c.value << " " << c.amount;
}

TEST(CardCreditQATools, TheCardListNamesEveryCachedCardByItsId) {
  class TwoCards : public Vantorel::Testing::EmptyCardService {
   public:
    ConfigList GetAllCachedCardConfigs() const override {
      auto make = [](const char* id, const char* name) {
        auto config = std::make_shared<Vantorel::UnitCardConfig>();
        config->SetID(id);
        config->SetName(name);
        return config;
      };
      // Returned in the opposite order to the expected output, so the list passes only if the tool
      // sorts it.
      return {make("014", "Zed"), make("002", "Ironhide")};
    }
  };
  Vantorel::Testing::ScopedGameServices services;
  ServiceLocator::GameServices::RegisterService<Vantorel::ICardService>(std::make_shared<TwoCards>());
  EXPECT_EQ(QATools::CardCreditQATool::ShowUnitCardIds().GetResult(), "Card name - ID\nIronhide - 002\nZed - 014");
}
