#pragma once

#include <cstdint>

namespace Vantorel {

// Which controls of the battle screens the player may use in a gameplay state (flags; the value
// 1 is not used).
enum class StateInteractionDefinition : int32_t {
  None = 0,
  // The preparation grid.
  OnlyGrid = 2,
  // The summon views.
  OnlySummonUI = 4,
  // The start-fight button and the fight-ready screen.
  OnlyStartFightButton = 8,
  // The pause button and the device's back key during gameplay.
  OnlyPauseButton = 16,
  // The match-option buttons.
  OnlyMatchOptionsButtons = 32,
  PreparationSummon = OnlyGrid | OnlySummonUI | OnlyPauseButton | OnlyMatchOptionsButtons,
  PreparationGrid = OnlyGrid | OnlyStartFightButton | OnlyPauseButton | OnlyMatchOptionsButtons,
  Combat = OnlyPauseButton | OnlyMatchOptionsButtons,
};

constexpr StateInteractionDefinition operator|(StateInteractionDefinition a, StateInteractionDefinition b) {
  return static_cast<StateInteractionDefinition>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr StateInteractionDefinition operator&(StateInteractionDefinition a, StateInteractionDefinition b) {
  return static_cast<StateInteractionDefinition>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

// The questions the battle screens ask of a state's flags.
class StateInteractionDefinitionExtension {
 public:
  StateInteractionDefinitionExtension() = delete;

  static constexpr bool IsGridAvailable(StateInteractionDefinition def) {
    return HasIntersectionWith(def, StateInteractionDefinition::OnlyGrid);
  }
  static constexpr bool IsSummonUIAvailable(StateInteractionDefinition def) {
    return HasIntersectionWith(def, StateInteractionDefinition::OnlySummonUI);
  }
  static constexpr bool IsStartFightButtonAvailable(StateInteractionDefinition def) {
    return HasIntersectionWith(def, StateInteractionDefinition::OnlyStartFightButton);
  }
  static constexpr bool IsPauseAvailable(StateInteractionDefinition def) {
    return HasIntersectionWith(def, StateInteractionDefinition::OnlyPauseButton);
  }
  static constexpr bool IsMatchOptionsAvailable(StateInteractionDefinition def) {
    return HasIntersectionWith(def, StateInteractionDefinition::OnlyMatchOptionsButtons);
  }
  // Every flag of `target` is also set in `def` (so always true for a target of None).
  static constexpr bool HasIntersectionWith(StateInteractionDefinition def, StateInteractionDefinition target) {
    return (def & target) == target;
  }
};

}  // namespace Vantorel
