#pragma once

#include <memory>

#include "battle/cards/UnitCard.hpp"
#include "presentation/views/common/TextView.hpp"

namespace Vantorel {

// A card's level and, through the custom format, its current level cap (both one-based).
class UnitCardLevelView : public ::Vantorel::View::Common::TextView<std::shared_ptr<::Vantorel::UnitCard>> {
 public:
  const std::shared_ptr<::Vantorel::UnitCard>& UnitCard() const { return ViewObject; }

 protected:
  void UpdateViewInternal() override;
};

}  // namespace Vantorel
