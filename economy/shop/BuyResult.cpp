/*
 * Turns a purchase result into the coloured text the shop logs.
 */
#include "economy/shop/BuyResult.hpp"

#include "app_core/display/PrettyPrint.hpp"

namespace BrannicGames::Shop {

using Toolbox::PrettyPrint::PrettyPrint;

// A null buyable, as in a BuyableNotFound result, gives empty text inside the tags.
std::string HighlightBuyable(const IBuyable* buyable) {
  return PrettyPrint::Bold(PrettyPrint::Yellow(buyable ? buyable->ToString() : std::string()));
}

std::string BuyResult::ToString() const {
  // The reason and full stop belong to the failed branch only, so failureReason is never
  // dereferenced on success.
  std::string outcome = Success() ? PrettyPrint::Bold(PrettyPrint::Green("SUCCESS."))
                                  : PrettyPrint::Bold(PrettyPrint::Red("FAILED.")) + " Reason: " +
                                        PrettyPrint::Red(*failureReason) + ".";
  return "Purchase of " + HighlightBuyable(buyable.get()) + " - Result: " + outcome;
}

}  // namespace BrannicGames::Shop
