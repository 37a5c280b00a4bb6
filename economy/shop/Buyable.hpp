#pragma once

#include <string>

#include "economy/shop/IBuyable.hpp"
#include "platform/content/Asset.hpp"

namespace BrannicGames::Shop {

// Base of the designer-authored buyables: the unique id of this buyable ("id").
class Buyable : public Engine::Asset, public virtual IBuyable {
 public:
  void Deserialize(const Engine::FieldReader& fields) override;

  const std::string& Id() const override { return id; }

 protected:
  std::string id;
};

}  // namespace BrannicGames::Shop
