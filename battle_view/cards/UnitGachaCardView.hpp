#pragma once

#include "battle_view/cards/UnitCardView.hpp"

namespace Vantorel {

// The card face of a gacha result: also tags a card the player has just gained, once per run
// of the app.
class UnitGachaCardView : public UnitCardView {
 public:
  Engine::Ref<Engine::GameObject> newTag;

  void Setup(std::shared_ptr<::Vantorel::UnitCard> unitCard) override;
  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel
