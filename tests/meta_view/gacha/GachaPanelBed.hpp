#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/cards/UnitCardConfig.hpp"
#include "battle_view/cards/UnitCardViewService.hpp"
#include "economy/gacha/GachaBoxConfig.hpp"
#include "economy/gacha/pity/IGachaService.hpp"
#include "economy/gacha/unit_card/UnitCardGachaResultEntry.hpp"
#include "meta_view/gacha/UnitsGachaScreenView.hpp"
#include "meta_view/hub/HubSubScreensController.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "presentation/views/localization/ILocalization.hpp"
#include "services/analytics/GameAnalytics.hpp"
#include "tests/meta_view/support/MetaViewFixture.hpp"
#include "tests/support/analytics/RecordingAnalytics.hpp"
#include "tests/support/cards/EmptyCardService.hpp"
#include "tests/support/remote_config/FakeRemoteConfig.hpp"

namespace Vantorel::Testing::MetaView {

// The card collection as the gacha screens use it: every card the test made known is found,
// `owned` ones gain their "UnitCard_<id>" credit on a grant (others become owned), and every
// grant is kept.
class GachaCards final : public EmptyCardService {
 public:
  explicit GachaCards(std::shared_ptr<BrannicGames::ICredits> credits) : credits_(std::move(credits)) {}

  void Know(const std::shared_ptr<UnitCardConfig>& config) {
    if (!cards.contains(config->ID())) cards[config->ID()] = std::make_shared<UnitCard>(config);
  }
  bool TryGetUnitCard(const UnitCardConfig& config, std::shared_ptr<UnitCard>& card) const override {
    auto found = cards.find(config.ID());
    if (found == cards.end()) return false;
    card = found->second;
    return true;
  }
  void GiveCardCredits(const std::string& cardId, int amount, const std::string& placement) override {
    grants.push_back(cardId);
    if (owned.insert(cardId).second) return;
    credits_->AddCredits(ICardService::GetUnitCardCreditId(cardId), amount, placement);
  }
  bool IsCardRecentlyOwned(const std::string& cardId) override { return recent.erase(cardId) > 0; }

  std::map<std::string, std::shared_ptr<UnitCard>> cards;
  std::set<std::string> owned;
  std::set<std::string> recent;
  std::vector<std::string> grants;

 private:
  std::shared_ptr<BrannicGames::ICredits> credits_;
};

// Pity counters in memory over the thresholds the test sets (an id without one is unknown).
class MemoryGachaService final : public BrannicGames::Gacha::IGachaService {
 public:
  using State = BrannicGames::Gacha::PitySystem::PityCounterState;
  std::map<std::string, int32_t> thresholds;
  std::map<std::string, int32_t> counts;

  Engine::Event<const std::string&, const State&>& OnPityCounterChange() override { return changed_; }
  State GetPityCounterState(const std::string& id) override {
    if (!thresholds.contains(id)) return State{0, 0};
    return State{counts[id], thresholds[id]};
  }
  State IncrementPityCounter(const std::string& id, int32_t quantity) override {
    if (!thresholds.contains(id)) return State{0, 0};
    counts[id] += quantity;
    return GetPityCounterState(id);
  }
  std::vector<std::string> GetAllPityCounterIds() override {
    std::vector<std::string> ids;
    for (const auto& [id, threshold] : thresholds) ids.push_back(id);
    return ids;
  }
  void ResetPityCounter(const std::string& id) override {
    if (thresholds.contains(id)) counts[id] = 0;
  }

 private:
  Engine::Event<const std::string&, const State&> changed_;
};

// Texts as "key|arg|arg", so a test sees which key and arguments a view asked for; a key given
// a text in `texts` answers that text with its "{0}", "{1}"... filled in instead.
class KeyLocalization final : public BrannicGames::Localization::ILocalization {
 public:
  std::map<std::string, std::string> texts;

  Engine::Event<>& OnLanguageChange() override { return change_; }
  Engine::Event<const std::string&>& OnLanguageChanged() override { return changed_; }
  std::string CurrentLanguage() const override { return "en"; }
  void SetCurrentLanguage(const std::string&) override {}
  std::vector<std::string> Languages() const override { return {"en"}; }
  std::vector<std::string> Keys() const override { return {}; }
  std::string TranslationNotFoundMessage() const override { return {}; }
  void SetTranslationNotFoundMessage(std::string) override {}
  std::string Get(const std::string& key) override { return key; }
  std::string GetAndFormat(const std::string& key, const std::vector<std::string>& args) override { return Join(key, args); }
  std::string Get(const std::string& key, const std::string&, const std::vector<std::string>& args) override {
    return Join(key, args);
  }
  std::string Get(const std::string& key, const std::string&, const std::string&, const std::vector<std::string>& args) override {
    return Join(key, args);
  }
  Engine::Task<std::string> GetAsync(std::string key, std::string, std::vector<std::string> args) override {
    return Engine::Tasks::FromResult(Join(key, args));
  }
  Engine::Task<std::string> GetAsync(std::string key) override { return Engine::Tasks::FromResult(key); }
  bool ContainsKey(const std::string&) const override { return true; }

 private:
  std::string Join(std::string key, const std::vector<std::string>& args) const {
    auto found = texts.find(key);
    if (found != texts.end()) {
      std::string text = found->second;
      for (size_t i = 0; i < args.size(); ++i) {
        const std::string item = "{" + std::to_string(i) + "}";
        for (size_t at = text.find(item); at != std::string::npos; at = text.find(item)) text.replace(at, item.size(), args[i]);
      }
      return text;
    }
    for (const auto& arg : args) key += "|" + arg;
    return key;
  }
  Engine::Event<> change_;
  Engine::Event<const std::string&> changed_;
};

// Analytics that also tells the test about each event as it is sent.
class WatchedAnalytics final : public Vantorel::Testing::Economy::RecordingAnalytics {
 public:
  std::function<void(const std::string&)> onSend;
  using RecordingAnalytics::SendEvent;
  void SendEvent(const std::string& eventName, BrannicGames::Analytics::AnalyticsParameterListPtr parameters) override {
    if (onSend) onSend(eventName);
    RecordingAnalytics::SendEvent(eventName, std::move(parameters));
  }
};

inline std::string BoxPrices(double tokenPrice, double hardCurrencyPrice, double discount = 0.1) {
  const std::string prices = R"({"MultipleOpenHcDiscountPercentage": )" + std::to_string(discount) +
                             R"(, "DefaultGachaPrice": {"Name": "StandardGachaToken", "Amount": )" +
                             std::to_string(tokenPrice) +
                             R"(}, "AlternativeGachaPrice": {"Name": "HardCurrency", "Amount": )" +
                             std::to_string(hardCurrencyPrice) + "}}";
  return R"({"GachaNameToConfigDict": {"Standard": )" + prices + R"(, "Test": )" + prices + "}}";
}

// The shipped hub with the gacha's services: the cards of the shipped "Standard" box known to
// the card service, its pity counters, remote prices of 1 token or 100 hard currency for the
// boxes "Standard" and "Test", recording analytics behind the game's facade, and the card faces'
// art. OpenPanel() shows the gacha panel as the hub's bottom bar does.
class GachaPanelBed : public MetaViewFixture {
 protected:
  using Box = BrannicGames::Gacha::GachaBoxConfig;

  GachaPanelBed() {
    using ServiceLocator::GameServices;
    remoteConfig->values["GachaRemoteConfig"] = BoxPrices(1, 100);
    gacha->thresholds = {{"standard_epic", 10}, {"standard_legendary", 60}};
    GameServices::RegisterService<ICardService>(cards);
    GameServices::RegisterService<BrannicGames::Gacha::IGachaService>(gacha);
    GameServices::RegisterService<BrannicGames::Firebase::IRemoteConfig>(remoteConfig);
    GameServices::RegisterService<BrannicGames::Localization::ILocalization>(localization);
    GameServices::RegisterService<BrannicGames::Analytics::IAnalytics>(analytics);
    GameServices::RegisterService<GameAnalytics>(std::make_shared<GameAnalytics>(analytics, data));
    GameServices::RegisterService<IUnitCardViewService>(
        Await(UnitCardViewService::Create(logger)));
    standard = Await(host.Content().LoadAssetAsync<Box>("Gacha/Standard"));
    for (const auto& group : standard->ResultGroups()) {
      for (const auto& entry : group->ResultEntries()) {
        auto card = std::dynamic_pointer_cast<System::Gacha::UnitCardGachaResultEntry>(entry);
        if (card && card->UnitCardConfig()) cards->Know(card->UnitCardConfig());
      }
    }
  }

  void OpenPanel() {
    Start();
    Await(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("HubScreen", false));
    Settle();
    ShowPanel();
  }
  // The panel again, as the reward screen's next button shows it: the hub scene is made anew
  // after another screen was shown.
  void ShowPanel() {
    Await(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("UnitsGachaScreen", false));
    Settle();
    auto views = host.Scenes().FindObjectsOfType<Meta::Gacha::View::UnitsGachaScreenView>(true);
    ASSERT_EQ(views.size(), 1u);
    panel = views.front();
    ASSERT_TRUE(panel->isSetup());
  }
  // Whether a logged line holds the text.
  bool Logged(const std::string& part) {
    for (const auto& message : log.Sink().Messages()) {
      if (message.find(part) != std::string::npos) return true;
    }
    return false;
  }
  Meta::Gacha::View::OpenGachaButton& OpenButton() { return *panel->singleOpenButton(); }
  Engine::Button& OpenButtonControl() { return *OpenButton().gameObject().GetComponent<Engine::Button>(); }
  // A tap on the open button.
  void TapOpen() { OpenButtonControl().onClick().Invoke(); }

  std::shared_ptr<UnitCardConfig> Card(const std::string& id) {
    auto config = Await(host.Content().LoadAssetAsync<UnitCardConfig>("cards/" + id));
    cards->Know(config);
    return config;
  }
  // A box named "Test" with one group per list of card ids, each of weight 1.
  std::shared_ptr<Box> BoxOf(const std::vector<std::vector<std::string>>& groups) {
    auto box = std::make_shared<Box>();
    box->SetBoxName("Test");
    std::vector<std::shared_ptr<BrannicGames::Gacha::GachaResultGroup>> made;
    for (const auto& ids : groups) {
      auto group = std::make_shared<BrannicGames::Gacha::GachaResultGroup>();
      group->SetWeight(1);
      BrannicGames::Gacha::GachaResultGroup::EntryList entries;
      for (const auto& id : ids) {
        auto entry = std::make_shared<System::Gacha::UnitCardGachaResultEntry>();
        entry->SetRelatedCardConfig(Card(id));
        entries.push_back(entry);
      }
      group->SetResultEntries(std::move(entries));
      made.push_back(group);
    }
    box->SetResultGroups(std::move(made));
    return box;
  }

  std::shared_ptr<GachaCards> cards = std::make_shared<GachaCards>(credits);
  std::shared_ptr<MemoryGachaService> gacha = std::make_shared<MemoryGachaService>();
  std::shared_ptr<Vantorel::Testing::Gacha::FakeRemoteConfig> remoteConfig = std::make_shared<Vantorel::Testing::Gacha::FakeRemoteConfig>();
  std::shared_ptr<KeyLocalization> localization = std::make_shared<KeyLocalization>();
  std::shared_ptr<WatchedAnalytics> analytics = std::make_shared<WatchedAnalytics>();
  std::shared_ptr<Box> standard;
  Meta::Gacha::View::UnitsGachaScreenView* panel = nullptr;
};

}  // namespace Vantorel::Testing::MetaView
