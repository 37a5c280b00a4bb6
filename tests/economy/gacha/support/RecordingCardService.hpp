#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "economy/credits/ICredits.hpp"
#include "tests/support/cards/EmptyCardService.hpp"

namespace Vantorel::Testing::Gacha {

// Stands in for the card service as far as the gacha uses it: handing out copies follows the
// card service's rule (a card not owned becomes owned; an owned card's credit "UnitCard_<id>"
// grows by the amount, with the placement) over real credits, and every call is kept.
class RecordingCardService : public Vantorel::Testing::EmptyCardService {
 public:
  struct Grant {
    std::string cardId;
    int amount = 0;
    std::string placement;
  };

  explicit RecordingCardService(std::shared_ptr<BrannicGames::ICredits> credits) : credits(std::move(credits)) {}

  void GiveCardCredits(const std::string& cardId, int amount, const std::string& placement) override {
    grants.push_back({cardId, amount, placement});
    if (owned.insert(cardId).second) return;
    credits->AddCredits("UnitCard_" + cardId, amount, placement);
  }

  std::shared_ptr<BrannicGames::ICredits> credits;
  std::set<std::string> owned;
  std::vector<Grant> grants;
};

}  // namespace Vantorel::Testing::Gacha
