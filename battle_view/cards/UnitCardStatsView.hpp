#pragma once

#include <memory>
#include <vector>

#include "battle/cards/UnitCard.hpp"
#include "battle_view/cards/UnitCardAttributeDiffView.hpp"
#include "battle_view/cards/UnitCardAttributeView.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Text.hpp"
#include "presentation/views/common/View.hpp"

namespace Vantorel {

// A card's power number, its current attributes and, below the level cap, what one more level
// would add.
class UnitCardStatsView : public ::Vantorel::View::Common::View<std::shared_ptr<::Vantorel::UnitCard>> {
 public:
  static constexpr int BaseTierValue = 0;

  std::vector<Engine::Ref<UnitCardAttributeView>> currentAttributeViews;
  std::vector<Engine::Ref<UnitCardAttributeDiffView>> diffAttributeViews;
  Engine::Ref<Engine::Text> powerText;

  const std::shared_ptr<::Vantorel::UnitCard>& unitCard() const { return ViewObject; }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void UpdateViewInternal() override;

 private:
  void UpdatePowerView();
  void UpdateAttributeViews();
};

}  // namespace Vantorel
