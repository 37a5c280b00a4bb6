#pragma once

#include <functional>
#include <memory>
#include <string>

#include "economy/gacha/GachaBoxConfig.hpp"
#include "meta_view/credits/CreditSpriteView.hpp"
#include "meta_view/credits/CreditValueView.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace Meta::Gacha::View {

class UnitsGachaScreenView;

// One box's tab on the gacha panel: the box's name and the balance of the credit its price is
// paid in. The tab that starts selected picks its box when it is set up.
//   {"$type": "GachaScreenTabView", "startSelected": true, "gachaBoxConfig": {"$ref": "Gacha/Standard"},
//    "tokenNameTextView": {"$id": 3}, "gachaTokenValueView": {"$id": 4}}
class GachaScreenTabView : public Engine::Behaviour {
 public:
  using OnTabSelected = std::function<void(const std::shared_ptr<BrannicGames::Gacha::GachaBoxConfig>&)>;

  void Setup(const std::string& gachaCreditId, const OnTabSelected& onTabSelected);

  const std::shared_ptr<BrannicGames::Gacha::GachaBoxConfig>& GachaBoxConfig() const { return gachaBoxConfig_; }
  bool startSelected() const { return startSelected_; }
  // For tabs made in code; scenes set these fields.
  void Configure(std::shared_ptr<BrannicGames::Gacha::GachaBoxConfig> box, bool startSelected) {
    gachaBoxConfig_ = std::move(box);
    startSelected_ = startSelected;
  }

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  bool startSelected_ = false;
  std::shared_ptr<BrannicGames::Gacha::GachaBoxConfig> gachaBoxConfig_;
  Engine::Ref<Engine::Text> tokenNameTextView_;
  Engine::Ref<Vantorel::View::Credits::CreditValueView> gachaTokenValueView_;
  // Scene wiring only: the icon sets itself up, the toggle and the panel are not read.
  Engine::Ref<Vantorel::View::Credits::CreditSpriteView> gachaTokenSpriteView_;
  Engine::Ref<Engine::Button> toggleButton_;
  Engine::Ref<UnitsGachaScreenView> unitsGachaScreenView_;
};

}  // namespace Meta::Gacha::View
