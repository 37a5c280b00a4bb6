#pragma once

#include <string>

#include "battle/cards/Rarities.hpp"
#include "platform/core/Ref.hpp"
#include "presentation/views/common/View.hpp"
#include "presentation/views/helpers/ImageSpriteSwitcher.hpp"
#include "presentation/views/localization/LocalizeText.hpp"

namespace Vantorel {

// A card's rarity: its badge (one sprite per rarity, in ascending order) and localised name.
class RarityView : public ::Vantorel::View::Common::View<Rarities> {
 public:
  static constexpr const char* RarityLocalizationFormat = "rarity_{0}";

  Engine::Ref<::Vantorel::View::Common::ImageSpriteSwitcher> rarityImageSpriteSwitcher;
  Engine::Ref<BrannicGames::Localization::LocalizeText> rarityNameLocalizeText;

  Rarities Rarity() const { return ViewObject; }
  std::string RarityLocalizationKey() const;
  // The rarity's place among all rarities in ascending order (Common 0 … Legendary 3).
  static int SpriteIndex(Rarities rarity);

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void UpdateViewInternal() override;
};

}  // namespace Vantorel
