#pragma once

#include <string>

#include "battle/cards/Factions.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "presentation/views/common/View.hpp"
#include "presentation/views/localization/LocalizeText.hpp"

namespace Vantorel {

// A card's faction: its icon, its colour behind the card and its localised name.
//   {"$type": "FactionView", "factionNameLocalizeText": {"$id": 3}, "factionIcon": {"$id": 4},
//    "background": {"$id": 5}}
class FactionView : public ::Vantorel::View::Common::View<Factions> {
 public:
  static constexpr const char* FactionNameLocalizationFormat = "card_faction_{0}";

  Engine::Ref<BrannicGames::Localization::LocalizeText> factionNameLocalizeText;
  Engine::Ref<Engine::Image> factionIcon;
  Engine::Ref<Engine::Image> background;

  Factions Faction() const { return ViewObject; }
  std::string FactionNameLocalizationKey() const;

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void UpdateViewInternal() override;
};

}  // namespace Vantorel
