#pragma once

#include <memory>

#include "battle_view/cards/UnitCardView.hpp"
#include "battle_view/hud/SummonUnitButton.hpp"

namespace Vantorel {

// A drawn card of the summon popup: its card face, tapped to summon it.
class SummonUnitCardView : public UnitCardView {
 public:
  Engine::Ref<SummonUnitButton> summonButton;

  using UnitCardView::Setup;
  void Setup(std::shared_ptr<::Vantorel::UnitCard> unitCard, SummonUnitButton::Availability buttonAvailabilityFunc);

  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel
