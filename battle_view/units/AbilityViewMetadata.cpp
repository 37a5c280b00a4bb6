/*
 * Reads an ability's visuals, overtime and sounds from its content fields, after the base class
 * has read its own.
 */
#include "battle_view/units/AbilityViewMetadata.hpp"

namespace Vantorel::View::Abilities {

void AbilityViewMetadata::Deserialize(const Engine::FieldReader& fields) {
  Metadata::Deserialize(fields);
  fields.Read("VisualTemplateReference", VisualTemplateReference);
  fields.Read("EnemiesVisualTemplateReference", EnemiesVisualTemplateReference);
  // At the default of 0 AbilityEntityView does not detach when the entity ends, so the visual gets
  // no extra time.
  fields.Read("visualOvertimeInSeconds", visualOvertimeInSeconds);
  fields.Read("onCastSFX", onCastSFX);
  fields.Read("onExecutionSFX", onExecutionSFX);
  fields.Read("onHitSFX", onHitSFX);
  fields.Read("onHitCheckSFX", onHitCheckSFX);
  fields.Read("onSpecialMovementBeginSFX", onSpecialMovementBeginSFX);
  fields.Read("onSpecialMovementEndSFX", onSpecialMovementEndSFX);
}

}  // namespace Vantorel::View::Abilities
