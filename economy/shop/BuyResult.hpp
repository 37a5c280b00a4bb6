#pragma once

#include <memory>
#include <optional>
#include <string>

#include "economy/shop/IBuyable.hpp"

namespace BrannicGames::Shop {

// The outcome of a buy: the buyable (absent when none was found) and, for a failure, its reason.
class BuyResult {
 public:
  static constexpr const char* BuyableNotFound = "BuyableNotFound";
  static constexpr const char* WrongStrategy = "WrongStrategy";
  static constexpr const char* NotEnoughCredits = "NotEnoughCredits";
  // The purchase's rows did not reach the save file; nothing of it was kept.
  static constexpr const char* NotSaved = "NotSaved";

  explicit BuyResult(std::shared_ptr<IBuyable> buyable) : buyable(std::move(buyable)) {}
  BuyResult(std::shared_ptr<IBuyable> buyable, std::string failureReason)
      : buyable(std::move(buyable)), failureReason(std::move(failureReason)) {}

  const std::shared_ptr<IBuyable>& Buyable() const { return buyable; }
  const std::optional<std::string>& FailureReason() const { return failureReason; }
  bool Success() const { return !failureReason.has_value(); }

  // "Purchase of <buyable> - Result: SUCCESS." or "... FAILED. Reason: <reason>.", with the
  // log's colour and bold tags.
  std::string ToString() const;

 private:
  std::shared_ptr<IBuyable> buyable;
  std::optional<std::string> failureReason;
};

// The buyable's text as the shop's log lines show it: bold and yellow.
std::string HighlightBuyable(const IBuyable* buyable);

}  // namespace BrannicGames::Shop
