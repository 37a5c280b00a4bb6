/*
 * Runs the gacha panel: it reads the box prices from remote config, fills the tabs, and ties the
 * selected box to the open button and the card carousel. The first activation waits for start-up
 * and then calls Setup, which loads the prices and sets up the tabs; a tab that starts selected
 * calls back into SetGachaBoxConfig. From then on a credit change redraws the button, and a
 * finished opening moves on to the reward screen and reports the cards earned. Under autoplay,
 * activation also arms a press on the open button or the back button.
 */
#include "meta_view/gacha/UnitsGachaScreenView.hpp"

#include <map>

#include "app_core/build_setup/AutoPlay.hpp"
#include "app_core/logger/GameLogTags.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle/cards/Rarities.hpp"
#include "battle_view/cards/UnitCardView.hpp"
#include "economy/credits/ICredits.hpp"
#include "economy/gacha/GachaBoxValidation.hpp"
#include "economy/gacha/pity/IGachaService.hpp"
#include "economy/gacha/unit_card/UnitCardGachaResultEntry.hpp"
#include "meta_view/badges/BadgeConditions.hpp"
#include "meta_view/gacha/GachaLog.hpp"
#include "meta_view/gacha/GachaRewardScreenView.hpp"
#include "meta_view/hub/HubAutoPlay.hpp"
#include "meta_view/hub/HubBarViews.hpp"
#include "meta_view/hub/HubSubScreenControllerView.hpp"
#include "meta_view/hub/HubSubScreenNames.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/text/EnumNames.hpp"
#include "presentation/views/common/AutoPlayPress.hpp"
#include "services/analytics/GameAnalytics.hpp"
#include "services/remote_config/IRemoteConfig.hpp"

namespace Meta::Gacha::View {

using BrannicGames::GameLogTags;
using BrannicGames::Gacha::GachaBoxConfig;
using BrannicGames::Gacha::GachaResult;
using ServiceLocator::GameServices;
using System::Gacha::UnitCardGachaResultEntry;
using Vantorel::Rarities;

void UnitsGachaScreenView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("singleOpenGachaTransactionButtonView", singleOpenGachaTransactionButtonView_);
  fields.Read("multipleOpenGachaTransactionButtonView", multipleOpenGachaTransactionButtonView_);
  fields.Read("tabViews", tabViews_);
  fields.Read("carouselCardPrefab", carouselCardPrefab_);
  fields.Read("carousel", carousel_);
}

// Replaces the tabs instead of adding to them. The button for multiple openings is not among the
// parameters and keeps its value.
void UnitsGachaScreenView::Configure(OpenGachaButton* singleOpen, const std::vector<GachaScreenTabView*>& tabs,
                                     std::shared_ptr<Engine::ObjectTemplate> carouselCardPrefab,
                                     Engine::ScrollSnap* carousel) {
  singleOpenGachaTransactionButtonView_ = singleOpen;
  tabViews_.clear();
  for (GachaScreenTabView* tab : tabs) tabViews_.emplace_back(tab);
  carouselCardPrefab_ = std::move(carouselCardPrefab);
  carousel_ = carousel;
}

// Setup happens once, but the autoplay press is armed on each activation.
void UnitsGachaScreenView::ActivationSetup() {
  if (!isSetup_) SetupSteps(this).Forget();
  LeadOnByItself();
}

void UnitsGachaScreenView::LeadOnByItself() {
  using Vantorel::View::HUB::HubAutoPlay;
  using Vantorel::View::HUB::HubSubScreenNames;
  if (!Vantorel::AutoPlay::Enabled()) return;
  // Numbers the activations so that just the latest one presses: after a second activation the
  // counter is 2, and the chooser armed with 1 answers nullptr.
  const int lead = ++autoPlayLead_;
  const Engine::Ref<UnitsGachaScreenView> self(this);
  Vantorel::View::Common::AutoPlayPress::PressChosenWhenReady(
      [self, lead]() -> Engine::Button* { return self && self->autoPlayLead_ == lead ? self->NextButtonByItself() : nullptr; },
      [self] { return !self || (self->isSetup_ && HubAutoPlay::IsPanelSettled(HubSubScreenNames::UnitsGacha)); });
}

// Picks the open button while the gacha errand is left and the default price can be paid,
// otherwise the back button. Despite being const it has an effect outside the panel: it gives up
// the errand when the open button cannot be used.
Engine::Button* UnitsGachaScreenView::NextButtonByItself() const {
  OpenGachaButton* open = singleOpenGachaTransactionButtonView_.Get();
  auto* transaction = open ? open->transactionButton() : nullptr;
  auto* openButton = open ? open->GetComponent<Engine::Button>() : nullptr;
  // The button pays its default price when it can, so tokens enough for it are what it spends.
  using Vantorel::View::HUB::HubAutoPlay;
  if (HubAutoPlay::IsErrandLeft(HubAutoPlay::Errand::OpenGacha)) {
    // Comparing the credit names makes sure that the button is currently set to spend the default
    // credit. If it has switched to the alternative price, autoplay does not press it.
    if (transaction && Vantorel::View::Common::AutoPlayPress::IsPressable(openButton) &&
        transaction->CanExecuteTransaction(open->defaultPriceCreditAmount()) &&
        transaction->creditAmountToTransact().Name() == open->defaultPriceCreditAmount().Name()) {
      return openButton;
    }
    // Tokens enough, but this panel's box cannot take them: not again before the next stage.
    HubAutoPlay::GiveUpErrand(HubAutoPlay::Errand::OpenGacha);
  }
  // The back button belongs to the bar of the enclosing hub panel, so it is looked up through the
  // parent; nullptr if either is missing.
  auto* panel = GetComponentInParent<Vantorel::View::HUB::HubSubScreenControllerView>();
  auto* bar = panel ? panel->GetComponentInChildren<Vantorel::View::HUB::SecondaryBottomHudView>() : nullptr;
  return bar ? bar->backButton() : nullptr;
}

Engine::Task<void> UnitsGachaScreenView::SetupSteps(Engine::OwnerRef<UnitsGachaScreenView> self) {
  // The hub switches panels only after start-up; a panel shown earlier waits for it.
  Engine::Task<bool> started = GameServices::InitializationTask();
  co_await started;
  // Checked again after the wait: two activations before the end of start-up start two of these
  // tasks, and the second must not repeat the setup.
  if (!self->isSetup_) self->Setup();
}

// The prices must be loaded before the loop, because tabs are matched to them by box name and a
// selected tab calls SetGachaBoxConfig from within its own Setup.
void UnitsGachaScreenView::Setup() {
  isSetup_ = true;
  LoadRemoteConfig();
  for (auto& tab : tabViews_) {
    if (!tab || !tab->GachaBoxConfig()) continue;
    auto entry = remoteConfigs_.GachaNameToConfigDict.find(tab->GachaBoxConfig()->BoxName());
    // A tab whose box has no remote entry is passed over without a log line; it gets no name or
    // balance and cannot select its box at the start.
    if (entry == remoteConfigs_.GachaNameToConfigDict.end()) continue;
    // The tab shows the balance of the credit used by the default price, not by the alternative
    // one.
    tab->Setup(entry->second.DefaultGachaPrice.Name(),
               [this](const std::shared_ptr<GachaBoxConfig>& box) { SetGachaBoxConfig(box); });
  }
}

void UnitsGachaScreenView::LoadRemoteConfig() {
  auto remoteConfig = GameServices::GetService<BrannicGames::Firebase::IRemoteConfig>();
  std::optional<GachaRemoteConfigs> read;
  if (remoteConfig) read = remoteConfig->GetValue<GachaRemoteConfigs>(GachaRemoteConfigs::RemoteConfigKey);
  // Without the service or a stored value the panel continues with a default-constructed config.
  remoteConfigs_ = read.value_or(GachaRemoteConfigs{});
}

// Makes a box the current one. A null box or one without a remote config returns early and leaves
// the previous selection, its button and its subscription as they were.
void UnitsGachaScreenView::SetGachaBoxConfig(const std::shared_ptr<GachaBoxConfig>& gachaBoxConfig) {
  if (!gachaBoxConfig) return;
  auto entry = remoteConfigs_.GachaNameToConfigDict.find(gachaBoxConfig->BoxName());
  if (entry == remoteConfigs_.GachaNameToConfigDict.end()) {
    LogGachaScreenError(GameLogTags::GACHA, "There is no remote config for " + gachaBoxConfig->BoxName());
    return;
  }
  SetupCarousel(*gachaBoxConfig);
  const bool openable = ValidateBox(*gachaBoxConfig);
  if (auto* button = singleOpenGachaTransactionButtonView_.Get()) {
    // Set before Setup, so on first use the flag is merely stored and the button is drawn once,
    // with the right state.
    button->SetBoxOpenable(openable);
    button->Setup(gachaBoxConfig, entry->second, SingleOpenAmount,
                  [this](const std::shared_ptr<GachaBoxConfig>& box, const std::vector<GachaResult>& results) {
                    OnGachaOpen(box, results);
                  });
  }
  // Selecting a box again keeps one subscription.
  Unsubscribe();
  if (auto credits = GameServices::GetService<BrannicGames::ICredits>()) {
    // A weak handle: a panel destroyed before it was ever shown gets no OnDestroy to unsubscribe.
    creditSubscription_ = credits->SubscribeCreditChanged([self = Engine::Ref<UnitsGachaScreenView>(this)](const std::string& name) {
      if (self) self->HandleCreditChangedEvent(name);
    });
  }
}

// Logs all problems found, not just the first, and answers true when there are none. Without the
// gacha service the pity counter ids cannot be obtained, so the box counts as not openable.
bool UnitsGachaScreenView::ValidateBox(GachaBoxConfig& box) {
  auto gacha = GameServices::GetService<BrannicGames::Gacha::IGachaService>();
  if (!gacha) {
    LogGachaScreenError(GameLogTags::GACHA, "The gacha box '" + box.name() + "' cannot be opened without the gacha service");
    return false;
  }
  const std::vector<std::string> problems = BrannicGames::Gacha::GachaBoxValidation::FindProblems(box, gacha->GetAllPityCounterIds());
  for (const std::string& problem : problems) LogGachaScreenError(GameLogTags::GACHA, problem);
  return problems.empty();
}

// Works in two passes: the first collects the card configs of all result groups by rarity, the
// second adds a panel for each config whose card is found. A config listed in two groups gets two
// panels.
void UnitsGachaScreenView::SetupCarousel(GachaBoxConfig& gachaBoxConfig) {
  std::map<Rarities, std::vector<std::shared_ptr<Vantorel::UnitCardConfig>>> cardsByRarity;
  for (const auto& group : gachaBoxConfig.ResultGroups()) {
    if (!group) continue;
    for (const auto& entry : group->ResultEntries()) {
      auto cardEntry = std::dynamic_pointer_cast<UnitCardGachaResultEntry>(entry);
      if (!cardEntry) {
        LogGachaScreenError(GameLogTags::GACHA, "Gacha selection screen: [" + (entry ? entry->name() : std::string()) +
                                                    "] is NOT UnitCardGachaResultEntry");
        // Leaves just this group; entries collected from it so far stay, and the next group is
        // still read.
        break;
      }
      auto config = cardEntry->UnitCardConfig();
      if (config) cardsByRarity[config->Rarity()].push_back(config);
    }
  }
  auto cards = GameServices::GetService<Vantorel::ICardService>();
  int index = 0;
  // From the rarest down; the map holds the rarities in increasing value.
  for (auto rarity = cardsByRarity.rbegin(); rarity != cardsByRarity.rend(); ++rarity) {
    for (const auto& config : rarity->second) {
      std::shared_ptr<Vantorel::UnitCard> card;
      if (!cards || !cards->TryGetUnitCard(*config, card)) {
        LogGachaScreenError(GameLogTags::GACHA, "Gacha selection screen: couldn't find [" + config->name() + "] UnitCard");
        // Skips the remaining cards of this rarity and goes on with the next lower one.
        break;
      }
      if (!carousel_ || !carouselCardPrefab_) continue;
      // The index advances only when a panel is added, so cards left out leave no gaps in the
      // carousel.
      Engine::GameObject* panel = carousel_->AddPanel(index++, *carouselCardPrefab_);
      if (auto* view = panel->GetComponentInChildren<Vantorel::UnitCardView>(true)) view->Setup(card);
    }
  }
}

// Changes of other credits are ignored. For a gacha credit the redraw checks affordability again
// and renews the purchase with current prices.
void UnitsGachaScreenView::HandleCreditChangedEvent(const std::string& creditName) {
  if (!Vantorel::View::HUB::BadgeConditions::IsGachaCredit(creditName)) return;
  if (auto* button = singleOpenGachaTransactionButtonView_.Get()) button->UpdateView();
}

void UnitsGachaScreenView::OnGachaOpen(const std::shared_ptr<GachaBoxConfig>& gachaBoxConfig,
                                       const std::vector<GachaResult>& results) {
  // Open takes its vector by value, so it gets a copy and the results remain intact for the
  // analytics below.
  GachaRewardScreenView::Open(results);
  SendCardsEarnedAnalyticsEvent(*gachaBoxConfig, results);
}

// Sends one event per card, in draw order. The first result that is not a unit card or has no
// config ends the reporting, so results after it are not sent.
void UnitsGachaScreenView::SendCardsEarnedAnalyticsEvent(const GachaBoxConfig& gachaBoxConfig,
                                                         const std::vector<GachaResult>& results) {
  auto analytics = GameServices::GetService<Vantorel::GameAnalytics>();
  if (!analytics) return;
  for (const GachaResult& result : results) {
    auto cardEntry = std::dynamic_pointer_cast<UnitCardGachaResultEntry>(result.SelectedEntry);
    if (!cardEntry) return;
    auto config = cardEntry->UnitCardConfig();
    if (!config) return;
    analytics->SendCardEarned(gachaBoxConfig.BoxName(), Engine::EnumToString(config->Rarity()), config->Name());
  }
}

// Does nothing without a subscription, so repeated calls are harmless. The handle is cleared even
// when the credits service is already gone.
void UnitsGachaScreenView::Unsubscribe() {
  if (!creditSubscription_) return;
  if (auto credits = GameServices::GetService<BrannicGames::ICredits>()) credits->UnsubscribeCreditChanged(*creditSubscription_);
  creditSubscription_.reset();
}

void UnitsGachaScreenView::OnDestroy() { Unsubscribe(); }

}  // namespace Meta::Gacha::View
