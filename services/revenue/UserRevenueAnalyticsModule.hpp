#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_core/logger/ILogger.hpp"
#include "persistence/database/IPersistentData.hpp"
#include "platform/async/Task.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/sdk/purchasing/StoreProduct.hpp"
#include "services/analytics/IAnalytics.hpp"
#include "services/currency/ICurrencyConverter.hpp"
#include "services/currency/ICurrencyRateProvider.hpp"
#include "services/currency/ICurrencyTaxProvider.hpp"
#include "services/revenue/IUserRevenueEventsConfig.hpp"

namespace BrannicGames::UserRevenueAnalytics {

// Keeps the player's total revenue in US dollars: every purchase (after the store's share) and
// every ad impression the analytics service announces is converted and added to a total that
// is stored, mirrored to the user property "qv_user_total_revenue", and checked against the
// thresholds of "user_revenue_ranges", each of which sends its event once per installation.
// Main thread only.
class UserRevenueAnalyticsModule {
 public:
  static constexpr const char* USER_TOTAL_REVENUE_PROPERTY = "qv_user_total_revenue";
  static constexpr const char* USER_REVENUE_RANGE_EVENT_PREFIX = "qv_user_total_revenue_range_";
  static constexpr int TaxCacheTimeToLiveHours = 24;

  // Subscribes to the purchase and ad-impression logs, sends the range events already reached
  // but not yet sent, and sets up the tax provider: the given one, or (when none is given) one
  // that is downloaded now, without waiting for it. The client carries that download.
  UserRevenueAnalyticsModule(std::shared_ptr<IUserRevenueEventsConfig> eventsConfig,
                             std::shared_ptr<Currency::ICurrencyRateProvider> currencyRateProvider,
                             std::shared_ptr<IPersistentData> persistentData,
                             std::shared_ptr<Analytics::IAnalytics> analytics, std::shared_ptr<ILogger> logger,
                             std::shared_ptr<Currency::ICurrencyTaxProvider> currencyTaxProvider,
                             Engine::HttpClient& client = Engine::HttpClient::Default());
  ~UserRevenueAnalyticsModule();
  UserRevenueAnalyticsModule(const UserRevenueAnalyticsModule&) = delete;
  UserRevenueAnalyticsModule& operator=(const UserRevenueAnalyticsModule&) = delete;

  // The stored total (0 when absent). Setting it stores it, mirrors it to the user property and
  // checks the thresholds.
  double AccumulatedUserRevenue() const;
  void SetAccumulatedUserRevenue(double value);

  void OnLogPurchase(const Analytics::PurchaseAnalyticsInfo& purchaseLog);
  void OnLogAdImpression(const Analytics::AdImpressionAnalyticsInfo& ad);
  void LogPurchase(const Engine::Sdk::StoreProduct& product);

  // Start an accumulation and return at once.
  void AccumulatePurchaseRevenue(double value, const std::string& currencyCode);
  void AccumulateAdImpressionRevenue(double value, const std::string& currencyCode);

  // Waits for the tax provider, brings the rates up to date, converts to "USD", takes the
  // store's share off when asked, and adds the amount to the total. An amount that arrives
  // before any rates exist is kept and counted by the first accumulation that finds rates.
  Engine::Task<void> TryUpdatingCurrenciesAndAccumulateRevenue(double value, std::string currencyCode,
                                                               bool applyTaxes);

  void ApplyTax(double& baseValue, const std::string& valueCurrencyCode);
  void CheckRevenueRangeTriggers(double userTotalRevenue);
  // How many of the ascending thresholds the value has reached (within 0.001 below one
  // counts): -1 below the first, the count above the last; 0 for no thresholds.
  static int FindInsertPosition(const std::vector<float>& ranges, double value);
  void SetupCurrencyTaxProvider(std::shared_ptr<Currency::ICurrencyTaxProvider> initialCurrencyTaxProvider);

  // Amounts waiting for the first rates, oldest first.
  size_t PendingRevenueCount() const { return pending_.size(); }

 private:
  struct PendingRevenue {
    double value;
    std::string currencyCode;
    bool applyTaxes;
  };

  Engine::Task<void> CreateTaxProvider(Engine::TaskCompletionSource<void> source);
  // Steps from the conversion on; throws what the conversion throws.
  void CountRevenue(const PendingRevenue& revenue);
  // Counts one amount, keeping it for later when there are no rates yet. False when kept.
  bool CountOrKeep(const PendingRevenue& revenue, bool isNew);

  std::shared_ptr<IUserRevenueEventsConfig> eventsConfig;
  std::shared_ptr<ILogger> logger;
  std::shared_ptr<Currency::ICurrencyRateProvider> currencyRateProvider;
  std::shared_ptr<IPersistentData> persistentData;
  std::unique_ptr<Currency::ICurrencyConverter> currencyConverter;
  std::shared_ptr<Analytics::IAnalytics> analytics;
  std::shared_ptr<Currency::ICurrencyTaxProvider> currencyTaxProvider;
  std::optional<Engine::TaskCompletionSource<void>> taxProviderCompletionSource;

  Engine::HttpClient& client_;
  std::vector<PendingRevenue> pending_;
  // Work still running after the module is gone stops at its next step.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace BrannicGames::UserRevenueAnalytics
