#pragma once

#include "app_core/metadata/Metadata.hpp"
#include "battle_view/units/SFXSoundEventArgs.hpp"
#include "platform/content/AssetReference.hpp"
#include "platform/content/ObjectTemplate.hpp"

namespace Vantorel::View::Abilities {

// The look and sounds of one ability, labelled "AbilityViewMetadata"; the abilities name its Id.
// An empty EnemiesVisualTemplateReference means the enemies use the player's visual.
//
//   {"$type": "AbilityViewMetadata", "labels": ["AbilityViewMetadata"], "Id": "Ironhide_Strike",
//    "VisualTemplateReference": "abilities/visuals/Strike", "visualOvertimeInSeconds": 0.25,
//    "onCastSFX": {"shouldPlay": true, "sfx": "sfx_gameplay_default_basic_effect"}}
class AbilityViewMetadata final : public System::Metadata::Metadata {
 public:
  Engine::AssetReference<Engine::ObjectTemplate> VisualTemplateReference;
  Engine::AssetReference<Engine::ObjectTemplate> EnemiesVisualTemplateReference;
  float visualOvertimeInSeconds = 0;
  Audio::SFXSoundEventArgs onCastSFX;
  Audio::SFXSoundEventArgs onExecutionSFX;
  Audio::SFXSoundEventArgs onHitSFX;
  Audio::SFXSoundEventArgs onHitCheckSFX;
  Audio::SFXSoundEventArgs onSpecialMovementBeginSFX;
  Audio::SFXSoundEventArgs onSpecialMovementEndSFX;

  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel::View::Abilities
