/*
 * Reads the id shared by buyable assets; CreditBuyable's Deserialize calls it first.
 */
#include "economy/shop/Buyable.hpp"

#include "platform/content/FieldReader.hpp"

namespace BrannicGames::Shop {

void Buyable::Deserialize(const Engine::FieldReader& fields) { fields.Read("id", id); }

}  // namespace BrannicGames::Shop
