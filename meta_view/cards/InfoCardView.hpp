#pragma once

#include <memory>

#include "battle_view/cards/RarityView.hpp"
#include "battle_view/cards/UnitCardStatsView.hpp"
#include "battle_view/cards/UnitCardView.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Slider.hpp"
#include "presentation/views/localization/LocalizeText.hpp"

namespace Vantorel::View::Inventory {

// The big card of the card info screen: the card face with its stats, rarity, ability text and
// the progress towards the next rank.
//   {"$type": "InfoCardView", "statsView": {"$id": 20}, "cardRarityView": {"$id": 21},
//    "cardRankProgressSlider": {"$id": 22}, "descriptionLocalizeText": {"$id": 23}, "nameText": {"$id": 5}}
class InfoCardView : public UnitCardView {
 public:
  static constexpr const char* DescriptionLocalizationFormat = "ability_{0}";
  static constexpr const char* DescriptionTable = "General";

  Engine::Ref<UnitCardStatsView> statsView;
  Engine::Ref<RarityView> cardRarityView;
  Engine::Ref<Engine::Slider> cardRankProgressSlider;
  Engine::Ref<BrannicGames::Localization::LocalizeText> descriptionLocalizeText;

  // The share of the next rank's copies held, within 0 and 1: more copies than needed show a
  // full bar, and a rank that needs none (the last one) shows full instead of dividing by 0.
  static float RankProgress(const ::Vantorel::UnitCard& card);

  void Setup(std::shared_ptr<::Vantorel::UnitCard> unitCard) override;
  Engine::Task<void> UpdateRank() override;
  void UpdateStats();

  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel::View::Inventory
