/*
 * Reads a credit buyable's type, price and grant after the base class has read its id.
 */
#include "economy/shop/CreditBuyable.hpp"

#include "platform/content/FieldReader.hpp"

namespace BrannicGames::Shop {

void CreditBuyable::Deserialize(const Engine::FieldReader& fields) {
  Buyable::Deserialize(fields);
  fields.Read("type", type);
  fields.Read("Price", price);
  fields.Read("creditsToAdd", creditsToAdd);
}

}  // namespace BrannicGames::Shop
