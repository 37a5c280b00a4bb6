#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle_view/units/SFXManager.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel::Core::CombatActions {
class CombatAction;
}
namespace Vantorel::Core::Units {
class BoardUnit;
}

namespace Vantorel::View::FX {

// The sounds of one board unit: its abilities' cast and execution sounds, its special
// movement, and death, summon and merge sounds for the template's wiring
// ("PlayDeathSFX", "PlaySummonSFX", "PlayMergeSFX").
class BoardUnitSFXManager final : public SFXManager {
 public:
  using Action = std::shared_ptr<Core::CombatActions::CombatAction>;

  Audio::SFXSoundEventArgs deathSFX;
  Audio::SFXSoundEventArgs summonSFX;
  Audio::SFXSoundEventArgs mergeSFX;
  Audio::SFXSoundEventArgs specialMovementBeginSFX;
  Audio::SFXSoundEventArgs specialMovementEndSFX;

  void Setup(Core::Units::BoardUnit& boardUnit);
  // The sounds named by the action's ability view metadata; nothing without it.
  static void TryPlayCastSFX(const Action& combatAction);
  static void TryPlayExecutionSFX(const Action& combatAction);
  void PlayDeathSFX() { PlayAudio(deathSFX, true); }
  void PlaySummonSFX() { PlayAudio(summonSFX, true); }
  void PlayMergeSFX() { PlayAudio(mergeSFX, true); }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnDestroy() override;

 private:
  std::vector<std::function<void()>> onDestroy_;
};

}  // namespace Vantorel::View::FX
