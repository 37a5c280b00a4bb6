/*
 * Fills a type registry with the classes of the meta screens, pairing each class with a text name,
 * and with a few methods that are registered by name as well. MetaViewInstaller::RegisterTypes
 * forwards to the one function here, which writes into the caller's registry and keeps no state of
 * its own. The privacy views come from a helper of their own, called partway through the list with
 * the same registry.
 */
#include "meta_view/MetaViewTypes.hpp"

#include "meta_view/badges/AnyCardNotificationIconView.hpp"
#include "meta_view/badges/AnyNotificationIconView.hpp"
#include "meta_view/badges/CardNotificationIconView.hpp"
#include "meta_view/badges/GachaNotificationIconView.hpp"
#include "meta_view/cards/CardInfoScreenView.hpp"
#include "meta_view/cards/CardInventoryScreenView.hpp"
#include "meta_view/cards/CardProgressionChangerDebugView.hpp"
#include "meta_view/cards/InfoCardView.hpp"
#include "meta_view/cards/InventoryCardView.hpp"
#include "meta_view/cards/RankUpPopupView.hpp"
#include "meta_view/credits/CreditAmountView.hpp"
#include "meta_view/credits/CreditSpriteView.hpp"
#include "meta_view/credits/CreditValueInjectableBehaviourView.hpp"
#include "meta_view/credits/CreditValueView.hpp"
#include "meta_view/credits/CreditViewMetadata.hpp"
#include "meta_view/credits/CreditsTransactionButtonView.hpp"
#include "meta_view/gacha/GachaRewardScreenView.hpp"
#include "meta_view/gacha/GachaScreenTabView.hpp"
#include "meta_view/gacha/OpenGachaButton.hpp"
#include "meta_view/gacha/UnitsGachaScreenView.hpp"
#include "meta_view/hub/HubBarViews.hpp"
#include "meta_view/hub/HubFeedbacksController.hpp"
#include "meta_view/hub/HubSubScreenControllerView.hpp"
#include "meta_view/hub/HubSubScreensController.hpp"
#include "meta_view/hub/HubView.hpp"
#include "meta_view/loading/LoadingView.hpp"
#include "meta_view/paging/PageIndicatorView.hpp"
#include "meta_view/privacy/PrivacyViewTypes.hpp"
#include "meta_view/rewards/GenericRewardHolderView.hpp"
#include "meta_view/rewards/GenericRewardWithTooltipHolderView.hpp"
#include "meta_view/rewards/GenericRewardsPopupView.hpp"
#include "meta_view/notices/SaveFailedPopupView.hpp"
#include "meta_view/rewards/PlayerLevelUpPopupView.hpp"
#include "meta_view/rewards/RewardsView.hpp"
#include "meta_view/saga/ChapterSelectionButtonView.hpp"
#include "meta_view/saga/ChapterSelectionPathView.hpp"
#include "meta_view/saga/ChapterSelectionSlotView.hpp"
#include "meta_view/saga/ChapterSelectionView.hpp"
#include "meta_view/saga/StageSelectionButtonView.hpp"
#include "meta_view/saga/StageSelectionView.hpp"
#include "meta_view/settings/PauseGameplayButtonView.hpp"
#include "meta_view/settings/PausePopupView.hpp"
#include "meta_view/settings/SettingsPopupView.hpp"
#include "meta_view/startup/GameInitializationView.hpp"
#include "meta_view/store/CreditStoreCardView.hpp"
#include "meta_view/store/CreditStoreSectionView.hpp"
#include "meta_view/store/StoreView.hpp"

namespace Vantorel {

// The compiler doesn't check a string against its class. Renaming a class leaves its registered
// name as it was, and editing the string drops the old name from the registry, while the code
// builds in both cases. The strings written here are the class names without their namespaces, so
// HUB::HubView is registered as "HubView" and two classes that differ only by namespace would ask
// for the same name.
void RegisterMetaViewTypes(Engine::TypeRegistry& registry) {
  // Start-up, loading, settings and pause.
  registry.Register<View::GameInitialization::GameInitializationView>("GameInitializationView");
  // This first group spells out View:: because the using directive takes effect only from its own
  // line down.
  registry.Register<View::Loading::LoadingView>("LoadingView");
  registry.Register<View::Paging::PageIndicatorView>("PageIndicatorView");
  registry.Register<View::Settings::SettingsPopupView>("SettingsPopupView");
  registry.Register<View::Settings::PausePopupView>("PausePopupView");
  registry.Register<View::Settings::PauseGameplayButtonView>("PauseGameplayButtonView");
  // The hub, its bars, badges, credit and reward views.
  using namespace Vantorel::View;
  // From here HUB:: means Vantorel::View::HUB. The directive makes the names of Vantorel::View
  // visible as if they stood in Vantorel, so a name declared in both becomes ambiguous when used
  // unqualified below, and the build stops.
  registry.Register<HUB::HubSubScreensController>("HubSubScreensController");
  registry.Register<HUB::HubSubScreenControllerView>("HubSubScreenControllerView");
  registry.Register<HUB::HubView>("HubView");
  registry.Register<HUB::HubFeedbacksController>("HubFeedbacksController");
  registry.Register<HUB::HubTopHudView>("HubTopHudView");
  registry.Register<HUB::HubMiddleHudView>("HubMiddleHudView");
  registry.Register<HUB::HubBottomHudView>("HubBottomHudView");
  registry.Register<HUB::SecondaryBottomHudView>("SecondaryBottomHudView");
  // The badge classes live in the HUB namespace although their headers are in the badges folder;
  // the saga views further down are split the same way.
  registry.Register<HUB::CardNotificationIconView>("CardNotificationIconView");
  registry.Register<HUB::AnyCardNotificationIconView>("AnyCardNotificationIconView");
  registry.Register<HUB::GachaNotificationIconView>("GachaNotificationIconView");
  registry.Register<HUB::AnyNotificationIconView>("AnyNotificationIconView");
  registry.Register<Credits::CreditViewMetadata>("CreditViewMetadata");
  registry.Register<Credits::CreditValueView>("CreditValueView");
  // A variant needs a line of its own: the entry for CreditValueView covers that one name and says
  // nothing about this longer one.
  registry.Register<Credits::CreditValueInjectableBehaviourView>("CreditValueInjectableBehaviourView");
  registry.Register<Credits::CreditAmountView>("CreditAmountView");
  registry.Register<Credits::CreditSpriteView>("CreditSpriteView");
  registry.Register<Credits::CreditsTransactionButtonView>("CreditsTransactionButtonView");
  registry.Register<GenericRewards::RewardsView>("RewardsView");
  registry.Register<GenericRewards::GenericRewardHolderView>("GenericRewardHolderView");
  registry.Register<GenericRewards::GenericRewardWithTooltipHolderView>("GenericRewardWithTooltipHolderView");
  registry.Register<GenericRewards::GenericRewardsPopupView>("GenericRewardsPopupView");
  // Written without GenericRewards, unlike the reward views above, although its header is in the
  // same rewards folder.
  registry.Register<PlayerLevelUpPopupView>("PlayerLevelUpPopupView");
  registry.Register<SaveFailedPopupView>("SaveFailedPopupView");
  // The saga map and the stage list; the map's authored sequences call the state steps.
  registry.Register<HUB::ChapterSelectionView>("ChapterSelectionView");
  registry.Register<HUB::ChapterSelectionSlotView>("ChapterSelectionSlotView");
  registry.Register<HUB::ChapterSelectionButtonView>("ChapterSelectionButtonView");
  // The text names only the method; the class comes from the member pointer, which needs the full
  // class definition and so the include above. Each state of the button has its own operation, so
  // a new state that is to be called by name needs another line here.
  registry.RegisterOperation("SetButtonLocked", &HUB::ChapterSelectionButtonView::SetButtonLocked);
  registry.RegisterOperation("SetButtonUnlocking", &HUB::ChapterSelectionButtonView::SetButtonUnlocking);
  registry.RegisterOperation("SetButtonUnlocked", &HUB::ChapterSelectionButtonView::SetButtonUnlocked);
  registry.RegisterOperation("SetButtonCompleting", &HUB::ChapterSelectionButtonView::SetButtonCompleting);
  registry.RegisterOperation("SetButtonCompleted", &HUB::ChapterSelectionButtonView::SetButtonCompleted);
  registry.Register<ChapterSelectionPathView>("ChapterSelectionPathView");
  // As with the button, the class is registered first and its operations follow. Both names are
  // short and carry no hint of the class, so check the other operation names before adding one
  // like them.
  registry.RegisterOperation("AnimatePath", &ChapterSelectionPathView::AnimatePath);
  registry.RegisterOperation("SetPath", &ChapterSelectionPathView::SetPath);
  registry.Register<HUB::StageSelectionView>("StageSelectionView");
  registry.Register<HUB::StageSelectionButtonView>("StageSelectionButtonView");
  // The card panel, the card info screen, the rank-up screen and the info screen's tester control.
  registry.Register<Inventory::CardInventoryScreenView>("CardInventoryScreenView");
  registry.Register<Inventory::InventoryCardView>("InventoryCardView");
  // The card screens use the Inventory namespace, while their headers are in the cards folder.
  registry.Register<Inventory::CardInfoScreenView>("CardInfoScreenView");
  registry.Register<Inventory::InfoCardView>("InfoCardView");
  registry.Register<Inventory::RankUpPopupView>("RankUpPopupView");
  // No build condition surrounds this entry, so the name is registered wherever this function
  // runs. The additional Debug namespace doesn't show in the string.
  registry.Register<Inventory::Debug::CardProgressionChangerDebugView>("CardProgressionChangerDebugView");
  // The consent popup, the first-play slideshow and the player-id text.
  View::GDPR::RegisterPrivacyViewTypes(registry);
  // The gacha panel, its reward screen and the credit store.
  registry.Register<Meta::Gacha::View::UnitsGachaScreenView>("UnitsGachaScreenView");
  // The gacha classes keep their longer path because their View namespace lies inside Meta::Gacha
  // and isn't the one the using directive opened.
  registry.Register<Meta::Gacha::View::GachaScreenTabView>("GachaScreenTabView");
  registry.Register<Meta::Gacha::View::OpenGachaButton>("OpenGachaButton");
  registry.Register<Meta::Gacha::View::GachaRewardScreenView>("GachaRewardScreenView");
  // The only operation outside the saga map; it belongs to the reward screen registered just
  // before it.
  registry.RegisterOperation("GoToTimelineEnd", &Meta::Gacha::View::GachaRewardScreenView::GoToTimelineEnd);
  registry.Register<Store::StoreView>("StoreView");
  // Section and card are registered beside the store view itself, since an entry for the outer
  // view doesn't bring in the classes of its parts.
  registry.Register<Store::CreditStoreSectionView>("CreditStoreSectionView");
  registry.Register<Store::CreditStoreCardView>("CreditStoreCardView");
}

}  // namespace Vantorel
