/*
 * Names the kinds of buyable; CreditBuyStrategy offers a Consumable without looking at what the
 * player already has.
 */
#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace BrannicGames::Shop {

enum class BuyableType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

ENGINE_ENUM_NAMES(BuyableType, {BuyableType::Consumable, "Consumable"}, {BuyableType::NonConsumable, "NonConsumable"},
                  {BuyableType::Subscription, "Subscription"});

}  // namespace BrannicGames::Shop
