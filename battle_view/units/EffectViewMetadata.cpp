/*
 * Turns an effect into the content address of its view asset, loads that asset and fills in its
 * icon and object template, with the class name part of the address chosen by a type test on the
 * effect.
 */
#include "battle_view/units/EffectViewMetadata.hpp"

#include "battle/effects/StatusEffect.hpp"
#include "battle/effects/TimedAttributeEffect.hpp"
#include "platform/content/AssetField.hpp"
#include "platform/text/Format.hpp"
#include "presentation/views/assets/AssetViewUtils.hpp"

namespace Vantorel::View::Effects {

std::string EffectViewMetadata::GetAssetName(const std::string& effectClassName, const Core::Effects::Effect& effect) {
  return Engine::Format(AddressFormat, effectClassName, effect.Label());
}

// Not a coroutine: the address is built from the effect before this returns, so the effect need
// not outlive the load.
Engine::Task<std::shared_ptr<EffectViewMetadata>> EffectViewMetadata::LoadMetadataAsync(const std::string& effectClassName,
                                                                                        const Core::Effects::Effect& effect) {
  return Common::AssetViewUtils::Content().LoadAssetAsync<EffectViewMetadata>(GetAssetName(effectClassName, effect));
}

// The returned text becomes part of the asset address, so changing it here breaks the lookup of
// assets filed under it.
std::string EffectViewMetadata::ViewClassNameOf(const Core::Effects::Effect* effect) {
  if (dynamic_cast<const Core::Effects::StatusEffect*>(effect)) return "StatusEffect";
  if (dynamic_cast<const Core::Effects::TimedAttributeEffect*>(effect)) return "TimedAttributeEffect";
  return {};
}

void EffectViewMetadata::Deserialize(const Engine::FieldReader& fields) {
  Metadata::Deserialize(fields);
  Engine::ReadAssetField(fields, "UiIcon", UiIcon);
  Engine::ReadAssetField(fields, "FeedbackTemplate", FeedbackTemplate);
}

}  // namespace Vantorel::View::Effects
