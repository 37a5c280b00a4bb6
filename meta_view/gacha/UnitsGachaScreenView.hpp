#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/gacha/GachaBoxConfig.hpp"
#include "economy/gacha/GachaResult.hpp"
#include "economy/gacha/unit_card/GachaRemoteConfigs.hpp"
#include "meta_view/gacha/GachaScreenTabView.hpp"
#include "meta_view/gacha/OpenGachaButton.hpp"
#include "meta_view/hub/HubSubScreenSetuperView.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/events/Event.hpp"
#include "platform/ui/ScrollSnap.hpp"

namespace Meta::Gacha::View {

// The hub's gacha panel ("UnitsGachaScreen"): a tab per box priced in the remote prices, a
// carousel of the selected box's cards from the rarest down, and the button that opens the box
// once. Set up at its first showing; the prices are read only then. A box that could not be
// drawn from is found when it is selected: its problems are logged and its button stays off.
// Under autoplay each showing, once settled, opens a box while its token price can be paid
// (never for hard currency), and otherwise goes back to the hub's own panel.
//   {"$type": "UnitsGachaScreenView", "singleOpenGachaTransactionButtonView": {"$id": 3},
//    "multipleOpenGachaTransactionButtonView": {"$id": 4}, "tabViews": [{"$id": 5}],
//    "carouselCardPrefab": {"$ref": "Templates/GachaCarouselCard"}, "carousel": {"$id": 6}}
class UnitsGachaScreenView : public Vantorel::View::HUB::HubSubScreenSetuperView {
 public:
  static constexpr int SingleOpenAmount = 1;
  static constexpr int MultipleOpenAmount = 10;

  void ActivationSetup() override;
  void Setup();
  void LoadRemoteConfig();
  void SetGachaBoxConfig(const std::shared_ptr<BrannicGames::Gacha::GachaBoxConfig>& gachaBoxConfig);
  void SetupCarousel(BrannicGames::Gacha::GachaBoxConfig& gachaBoxConfig);
  void HandleCreditChangedEvent(const std::string& creditName);
  void OnGachaOpen(const std::shared_ptr<BrannicGames::Gacha::GachaBoxConfig>& gachaBoxConfig,
                   const std::vector<BrannicGames::Gacha::GachaResult>& results);
  static void SendCardsEarnedAnalyticsEvent(const BrannicGames::Gacha::GachaBoxConfig& gachaBoxConfig,
                                            const std::vector<BrannicGames::Gacha::GachaResult>& results);

  bool isSetup() const { return isSetup_; }
  OpenGachaButton* singleOpenButton() const { return singleOpenGachaTransactionButtonView_.Get(); }
  Engine::ScrollSnap* carousel() const { return carousel_.Get(); }
  // For panels made in code; scenes set these fields.
  void Configure(OpenGachaButton* singleOpen, const std::vector<GachaScreenTabView*>& tabs,
                 std::shared_ptr<Engine::ObjectTemplate> carouselCardPrefab, Engine::ScrollSnap* carousel);

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnDestroy() override;

 private:
  static Engine::Task<void> SetupSteps(Engine::OwnerRef<UnitsGachaScreenView> self);
  // Logs each reason the box could not be drawn from; true when there is none.
  static bool ValidateBox(BrannicGames::Gacha::GachaBoxConfig& box);
  void Unsubscribe();
  void LeadOnByItself();
  Engine::Button* NextButtonByItself() const;

  Engine::Ref<OpenGachaButton> singleOpenGachaTransactionButtonView_;
  // Laid out in the scene, never set up: only single openings are sold.
  Engine::Ref<OpenGachaButton> multipleOpenGachaTransactionButtonView_;
  std::vector<Engine::Ref<GachaScreenTabView>> tabViews_;
  std::shared_ptr<Engine::ObjectTemplate> carouselCardPrefab_;
  Engine::Ref<Engine::ScrollSnap> carousel_;
  GachaRemoteConfigs remoteConfigs_;
  bool isSetup_ = false;
  std::optional<Engine::Subscription> creditSubscription_;
  // The last autoplay lead started; an earlier one still waiting presses nothing.
  int autoPlayLead_ = 0;
};

}  // namespace Meta::Gacha::View
