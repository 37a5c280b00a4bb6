/*
 * Answers whether a buyable can be bought; Unknown is BuyStrategy's answer for the wrong kind.
 */
#pragma once

#include <cstdint>

namespace BrannicGames::Shop {

enum class PurchaseAvailability : int32_t { Unknown = 0, Available = 1, Unavailable = 2 };

}  // namespace BrannicGames::Shop
