#pragma once

#include <memory>
#include <string>

#include "app_core/metadata/Metadata.hpp"
#include "platform/async/Task.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/render/Sprite.hpp"

namespace Vantorel::Core::Effects {
class Effect;
}

namespace Vantorel::View::Effects {

// How an effect shows on a unit: the icon over it and, optionally, a visual object on it. One
// asset per effect class and label, at the address "{class}_{label}_ViewMetadata", e.g.
// "StatusEffect_Stun_ViewMetadata":
//
//   {"$type": "EffectViewMetadata", "address": "StatusEffect_Stun_ViewMetadata", "Id": "Stun",
//    "UiIcon": "Sprites/Icons/Stun", "FeedbackTemplate": "fx/StunStars"}
class EffectViewMetadata final : public System::Metadata::Metadata {
 public:
  static constexpr const char* AddressFormat = "{0}_{1}_ViewMetadata";

  std::shared_ptr<Engine::Sprite> UiIcon;
  std::shared_ptr<Engine::ObjectTemplate> FeedbackTemplate;

  // effectClassName is the effect's simple class name ("StatusEffect", "TimedAttributeEffect").
  static std::string GetAssetName(const std::string& effectClassName, const Core::Effects::Effect& effect);
  // Loaded from the content and kept loaded; fails when the asset is missing.
  static Engine::Task<std::shared_ptr<EffectViewMetadata>> LoadMetadataAsync(const std::string& effectClassName,
                                                                            const Core::Effects::Effect& effect);
  // The class name the metadata of this effect is filed under, or "" for a kind that has none
  // (instant and recurring attribute effects).
  static std::string ViewClassNameOf(const Core::Effects::Effect* effect);

  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel::View::Effects
