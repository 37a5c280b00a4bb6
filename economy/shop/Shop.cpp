/*
 * Runs the shop: it loads a catalogue from a provider, picks the strategy each buyable names, and
 * wraps each purchase in a save action. Create must be used to get a working shop, since the
 * constructor only sets the logger; it attaches the credits, catalogue, strategies and change
 * relay in that order. The catalogue lives in a list for order and a map for lookup by id, which
 * are changed together. Credits operations go straight to the credits object, whose change events
 * are raised again as the shop's own.
 */
#include "economy/shop/Shop.hpp"

#include <stdexcept>
#include <utility>

#include "economy/credits/Credits.hpp"
#include "economy/credits/persistence/ResourcesCreditsConfigProvider.hpp"
#include "economy/shop/AddressableBuyablesProvider.hpp"
#include "economy/shop/CreditBuyStrategy.hpp"
#include "economy/shop/CreditBuyable.hpp"
#include "persistence/database/SaveAction.hpp"

namespace BrannicGames::Shop {

// Logs through the member because the parameter of the same name has already been moved from.
Shop::Shop(std::shared_ptr<ILogger> logger) : logger(std::move(logger)) { Log(*this->logger, "Initializing Shop."); }

// The credits are shared and may outlive the shop, while the relay handler holds a raw pointer to
// it, so it must be detached here. Credits are null when the shop was constructed without Create.
Shop::~Shop() {
  if (credits) credits->UnsubscribeCreditChanged(creditsRelay);
}

Engine::Task<std::shared_ptr<Shop>> Shop::Create(std::shared_ptr<Database::IDatabaseProvider> dbProvider,
                                                 std::shared_ptr<Analytics::IAnalytics> analytics,
                                                 std::shared_ptr<ILogger> logger,
                                                 std::shared_ptr<IBuyablesProvider> buyablesProvider,
                                                 std::vector<std::shared_ptr<IBuyStrategy>> customStrategies) {
  std::shared_ptr<Credits> credits = co_await Credits::Create(
      std::make_shared<Persistence::ResourcesCreditsConfigProvider>(), std::move(dbProvider), std::move(analytics));
  co_return co_await Create(std::move(credits), std::move(logger), std::move(buyablesProvider),
                            std::move(customStrategies));
}

Engine::Task<std::shared_ptr<Shop>> Shop::Create(std::shared_ptr<ICredits> credits, std::shared_ptr<ILogger> logger,
                                                 std::shared_ptr<IBuyablesProvider> buyablesProvider,
                                                 std::vector<std::shared_ptr<IBuyStrategy>> customStrategies) {
  // The logger is copied, not moved, because the default provider and the last log line still use
  // it.
  auto shop = std::make_shared<Shop>(logger);
  shop->credits = std::move(credits);
  shop->buyablesProvider =
      buyablesProvider ? std::move(buyablesProvider) : std::make_shared<AddressableBuyablesProvider>(logger);
  co_await shop->LoadCatalogue();
  // Assignment by id lets a later strategy replace an earlier one; the replaced one is never
  // initialized.
  for (auto& strategy : customStrategies) shop->strategies[strategy->StrategyID()] = strategy;
  // Checked after the custom strategies are in, so the built-in one only fills a gap.
  if (!shop->strategies.contains(CreditBuyable::CreditStrategyId)) {
    shop->strategies[CreditBuyable::CreditStrategyId] = std::make_shared<CreditBuyStrategy>(shop->credits);
  }
  for (auto& [id, strategy] : shop->strategies) strategy->Initialize(*shop);
  // A raw pointer, because a shared one captured in the handler would let the shop's own credits
  // keep it alive, and the destructor that unsubscribes would not run.
  Shop* relay = shop.get();
  shop->creditsRelay =
      shop->credits->SubscribeCreditChanged([relay](const std::string& name) { relay->creditChangedEvent.Raise(name); });
  Log(*logger, "Shop initialized.");
  co_return shop;
}

// Builds the list and index in locals and assigns the members only at the end, so a failed load or
// duplicate id changes neither. With ids "a", "b", "a", the third emplace reports false and the
// load throws.
Engine::Task<void> Shop::LoadCatalogue() {
  std::vector<std::shared_ptr<IBuyable>> loaded = co_await buyablesProvider->GetBuyables();
  std::unordered_map<std::string, std::shared_ptr<IBuyable>> byId;
  for (const auto& buyable : loaded) {
    if (!byId.emplace(buyable->Id(), buyable).second)
      throw std::invalid_argument("An item with the same key has already been added. Key: " + buyable->Id());
  }
  catalogue = std::move(loaded);
  buyables = std::move(byId);
}

// Strategies are matched by exact id, and an unknown one throws instead of giving a failed
// BuyResult.
IBuyStrategy& Shop::StrategyFor(const IBuyable& buyable) const {
  auto found = strategies.find(buyable.StrategyID());
  if (found == strategies.end())
    throw std::out_of_range("The given key '" + buyable.StrategyID() + "' was not present in the dictionary.");
  return *found->second;
}

// An unknown id is answered at once, with no log line, strategy or save action involved.
Engine::Task<BuyResult> Shop::Buy(const std::string& buyableId) {
  auto found = buyables.find(buyableId);
  if (found == buyables.end()) return Engine::Tasks::FromResult(BuyResult(nullptr, BuyResult::BuyableNotFound));
  return Buy(found->second);
}

// The buyable must not be null: the first log line would accept that, but the strategy lookup
// dereferences it.
Engine::Task<BuyResult> Shop::Buy(std::shared_ptr<IBuyable> buyable) {
  Log(*logger, "Initiating shop purchase of " + HighlightBuyable(buyable.get()) + ".");
  // Found before the save action is opened, so an unknown strategy id throws without starting one.
  IBuyStrategy& strategy = StrategyFor(*buyable);
  // The purchase is one action in the save: what it costs and what it gives are written
  // together, and a purchase whose rows did not reach the file is no purchase (the credits in
  // memory have been put back by then).
  Database::SaveAction action("the purchase of " + buyable->Id());
  Engine::Task<BuyResult> buying = strategy.Buy(buyable);
  BuyResult result = co_await buying;
  // Finished whatever the strategy answered, and only after its answer has been awaited, so its
  // writes fall inside the action.
  Engine::Task<bool> saving = action.Finish();
  const bool saved = co_await saving;
  // Only a success is turned into NotSaved; a purchase refused with NotEnoughCredits keeps that
  // reason even when saved is false.
  if (result.Success() && !saved) result = BuyResult(result.Buyable(), BuyResult::NotSaved);
  Log(*logger, result.ToString());
  co_return result;
}

PurchaseAvailability Shop::IsAvailableForBuying(const std::shared_ptr<IBuyable>& buyable) {
  return StrategyFor(*buyable).IsAvailableForBuying(buyable);
}

bool Shop::TryGetBuyableById(const std::string& id, std::shared_ptr<IBuyable>& buyable) const {
  auto found = buyables.find(id);
  buyable = found == buyables.end() ? nullptr : found->second;
  return buyable != nullptr;
}

// Walks the ordered list rather than the map, so among several matches the earliest in the
// catalogue wins. The output is set to null when none matches.
bool Shop::TryGetBuyableByPredicate(const std::function<bool(const IBuyable&)>& predicate,
                                    std::shared_ptr<IBuyable>& buyable) const {
  for (const auto& candidate : catalogue) {
    if (predicate(*candidate)) {
      buyable = candidate;
      return true;
    }
  }
  buyable = nullptr;
  return false;
}

void Shop::AddBuyable(std::shared_ptr<IBuyable> buyable) {
  if (buyables.contains(buyable->Id())) {
    Error(*logger, "Error when adding new buyable to Shop: " + HighlightBuyable(buyable.get()) + " already added.");
    return;
  }
  // The index takes a copy first; the move into the list on the next line empties the pointer.
  buyables.emplace(buyable->Id(), buyable);
  catalogue.push_back(std::move(buyable));
}

// Clearing comes first, so lookups made while the provider loads find nothing, and a load that
// throws leaves the catalogue empty and the credits not reset. Buyables added through AddBuyable
// are dropped unless the provider returns them too. Strategies stay as they are.
Engine::Task<void> Shop::Reset() {
  catalogue.clear();
  buyables.clear();
  co_await LoadCatalogue();
  co_await credits->Reset();
}

// Handlers attach to the shop's own event, which the relay set up in Create raises, so their
// subscriptions must be ended through the shop and not through the credits.
Engine::Subscription Shop::SubscribeCreditChanged(CreditChangedHandler handler) {
  return creditChangedEvent.Subscribe(std::move(handler));
}
void Shop::UnsubscribeCreditChanged(const Engine::Subscription& subscription) { creditChangedEvent.Unsubscribe(subscription); }
std::vector<std::string> Shop::CreditKeys() const { return credits->CreditKeys(); }
double Shop::GetCreditValue(const std::string& creditName) const { return credits->GetCreditValue(creditName); }
void Shop::AddCredits(const std::string& creditName, double value, const std::string& placement) {
  credits->AddCredits(creditName, value, placement);
}
void Shop::AddCredits(const CreditAmount& creditAmount, const std::string& placement) {
  credits->AddCredits(creditAmount, placement);
}
void Shop::AddCredits(const std::map<std::string, double>& credit, const std::string& placement) {
  credits->AddCredits(credit, placement);
}
void Shop::AddCredits(const std::vector<CreditAmount>& creditAmounts, const std::string& placement) {
  credits->AddCredits(creditAmounts, placement);
}
void Shop::SetCredits(const std::string& creditName, double value, const std::string& placement) {
  credits->SetCredits(creditName, value, placement);
}
bool Shop::ExchangeCredits(const std::map<std::string, double>& toSpend, const std::map<std::string, double>& toReceive,
                           const std::string& placement) {
  return credits->ExchangeCredits(toSpend, toReceive, placement);
}
bool Shop::ExchangeCredits(const std::vector<CreditAmount>& toSpend, const std::vector<CreditAmount>& toReceive,
                           const std::string& placement) {
  return credits->ExchangeCredits(toSpend, toReceive, placement);
}
// The parameter hides the member of the same name, hence the explicit this.
bool Shop::PlayerHasCredits(const std::map<std::string, double>& credits) const {
  return this->credits->PlayerHasCredits(credits);
}
bool Shop::PlayerHasCredits(const std::vector<CreditAmount>& credits) const {
  return this->credits->PlayerHasCredits(credits);
}

}  // namespace BrannicGames::Shop
