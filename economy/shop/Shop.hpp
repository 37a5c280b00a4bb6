#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app_core/logger/ILogger.hpp"
#include "economy/credits/CreditChangedEvent.hpp"
#include "economy/credits/ICredits.hpp"
#include "economy/shop/IBuyStrategy.hpp"
#include "economy/shop/IBuyablesProvider.hpp"
#include "economy/shop/IShop.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "services/analytics/IAnalytics.hpp"

namespace BrannicGames::Shop {

// The game's shop and, because it forwards every credits operation to the credits it made, the
// game's credits too: start-up registers it as IShop and as ICredits. Log lines carry the tag
// "Shop".
class Shop : public IShop, public ICredits {
 public:
  static constexpr const char* LogTag = "Shop";

  explicit Shop(std::shared_ptr<ILogger> logger);
  ~Shop() override;
  Shop(const Shop&) = delete;
  Shop& operator=(const Shop&) = delete;

  // Makes the credits (defaults from the built-in "CreditConfig", balances from the provider's
  // database), then the shop over them. Without a buyables provider the catalogue is every
  // content asset labelled "Buyables". A custom strategy replaces an earlier one of the same id,
  // "credit" included. Fails on a duplicated buyable id.
  static Engine::Task<std::shared_ptr<Shop>> Create(std::shared_ptr<Database::IDatabaseProvider> dbProvider,
                                                    std::shared_ptr<Analytics::IAnalytics> analytics,
                                                    std::shared_ptr<ILogger> logger,
                                                    std::shared_ptr<IBuyablesProvider> buyablesProvider,
                                                    std::vector<std::shared_ptr<IBuyStrategy>> customStrategies);
  static Engine::Task<std::shared_ptr<Shop>> Create(std::shared_ptr<ICredits> credits, std::shared_ptr<ILogger> logger,
                                                    std::shared_ptr<IBuyablesProvider> buyablesProvider,
                                                    std::vector<std::shared_ptr<IBuyStrategy>> customStrategies);

  static void Log(ILogger& logger, const std::string& message) { logger.Log(LogTag, message); }
  static void Warning(ILogger& logger, const std::string& message) { logger.LogWarning(LogTag, message); }
  static void Error(ILogger& logger, const std::string& message) { logger.LogError(LogTag, message); }

  // IShop
  using IShop::TryGetBuyableById;
  Engine::Task<BuyResult> Buy(const std::string& buyableId) override;
  Engine::Task<BuyResult> Buy(std::shared_ptr<IBuyable> buyable) override;
  PurchaseAvailability IsAvailableForBuying(const std::shared_ptr<IBuyable>& buyable) override;
  bool TryGetBuyableById(const std::string& id, std::shared_ptr<IBuyable>& buyable) const override;
  bool TryGetBuyableByPredicate(const std::function<bool(const IBuyable&)>& predicate,
                                std::shared_ptr<IBuyable>& buyable) const override;
  void AddBuyable(std::shared_ptr<IBuyable> buyable) override;
  Engine::Task<void> Reset() override;
  std::vector<std::shared_ptr<IBuyable>> GetBuyables() const override { return catalogue; }

  // ICredits, forwarded to the credits object
  Engine::Subscription SubscribeCreditChanged(CreditChangedHandler handler) override;
  void UnsubscribeCreditChanged(const Engine::Subscription& subscription) override;
  std::vector<std::string> CreditKeys() const override;
  double GetCreditValue(const std::string& creditName) const override;
  void AddCredits(const std::string& creditName, double value, const std::string& placement) override;
  void AddCredits(const CreditAmount& creditAmount, const std::string& placement) override;
  void AddCredits(const std::map<std::string, double>& credit, const std::string& placement) override;
  void AddCredits(const std::vector<CreditAmount>& creditAmounts, const std::string& placement) override;
  void SetCredits(const std::string& creditName, double value, const std::string& placement) override;
  bool ExchangeCredits(const std::map<std::string, double>& toSpend, const std::map<std::string, double>& toReceive,
                       const std::string& placement) override;
  bool ExchangeCredits(const std::vector<CreditAmount>& toSpend, const std::vector<CreditAmount>& toReceive,
                       const std::string& placement) override;
  bool PlayerHasCredits(const std::map<std::string, double>& credits) const override;
  bool PlayerHasCredits(const std::vector<CreditAmount>& credits) const override;

 private:
  Engine::Task<void> LoadCatalogue();
  IBuyStrategy& StrategyFor(const IBuyable& buyable) const;

  std::shared_ptr<ICredits> credits;
  std::shared_ptr<ILogger> logger;
  std::shared_ptr<IBuyablesProvider> buyablesProvider;
  // The catalogue in provider order, and its index by id.
  std::vector<std::shared_ptr<IBuyable>> catalogue;
  std::unordered_map<std::string, std::shared_ptr<IBuyable>> buyables;
  std::map<std::string, std::shared_ptr<IBuyStrategy>> strategies;
  CreditChangedEvent creditChangedEvent;
  Engine::Subscription creditsRelay;
};

}  // namespace BrannicGames::Shop
