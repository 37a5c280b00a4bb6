#pragma once

#include <vector>

#include "battle_view/hud/SummonUnitCardView.hpp"
#include "battle_view/hud/SummonUnitView.hpp"

namespace Vantorel {

// The row of drawn cards (up to three) to choose a summon from.
class ChooseSummonUnitView : public SummonUnitView {
 public:
  std::vector<Engine::Ref<SummonUnitCardView>> preInstantiatedUnitCardsArray;

  void SetupSummonElements() override;
  // Summons left, none spawning, and no unit held by the player.
  bool ShouldAllowSummon() const;

  void Deserialize(const Engine::FieldReader& fields) override;
};

// The single button that summons one drawn card.
class RandomSummonUnitView : public SummonUnitView {
 public:
  Engine::Ref<SummonUnitButton> summonUnitButton;

  void SetupSummonElements() override;

  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel
