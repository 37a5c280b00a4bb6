/*
 * Turns announced purchases and ad impressions into one stored total in US dollars. Each event
 * starts a coroutine that waits for the tax provider, refreshes the rates, then passes the amount
 * through CountOrKeep and CountRevenue to SetAccumulatedUserRevenue, which also checks the
 * thresholds. Amounts that find no rates wait in pending_, which lives in memory only. The
 * coroutines can outlast the module, so after each wait they look at a weak reference to alive_
 * before they touch a member.
 */
#include "services/revenue/UserRevenueAnalyticsModule.hpp"

#include <cmath>
#include <exception>

#include "platform/sdk/firebase/FirebaseCrashlyticsSdk.hpp"
#include "platform/text/Format.hpp"
#include "services/currency/CommonCurrencyCodes.hpp"
#include "services/currency/CurrencyConverter.hpp"
#include "services/currency/CurrencyRateNotFoundException.hpp"
#include "services/currency/CurrencyTaxProvider.hpp"
#include "services/currency/ZeroCurrencyTaxProvider.hpp"

namespace BrannicGames::UserRevenueAnalytics {
namespace {

constexpr PackageLogTags kTag = PackageLogTags::Analytics;
// In US dollars. Sums of converted amounts can land a hair below a threshold: with a threshold of
// 10, a total of 9.9995 counts as reaching it and 9.998 does not.
constexpr float kReachedTolerance = 0.001f;

// The same text is the event's name and the key of its stored "sent" flag. The number is the
// threshold's place in ascending order, from 1, not its amount, so a changed amount at the same
// place does not send the event again.
std::string RangeKey(int n) { return UserRevenueAnalyticsModule::USER_REVENUE_RANGE_EVENT_PREFIX + std::to_string(n); }

}  // namespace

// The parameters share the members' names and have been moved from when the body runs, so the body
// needs this-> to reach the members. The converter is built from the rate provider's member, which
// therefore has to stay declared before it.
UserRevenueAnalyticsModule::UserRevenueAnalyticsModule(
    std::shared_ptr<IUserRevenueEventsConfig> eventsConfig,
    std::shared_ptr<Currency::ICurrencyRateProvider> currencyRateProvider,
    std::shared_ptr<IPersistentData> persistentData, std::shared_ptr<Analytics::IAnalytics> analytics,
    std::shared_ptr<ILogger> logger, std::shared_ptr<Currency::ICurrencyTaxProvider> currencyTaxProvider,
    Engine::HttpClient& client)
    : eventsConfig(std::move(eventsConfig)),
      logger(std::move(logger)),
      currencyRateProvider(std::move(currencyRateProvider)),
      persistentData(std::move(persistentData)),
      currencyConverter(std::make_unique<Currency::CurrencyConverter>(this->currencyRateProvider)),
      analytics(std::move(analytics)),
      client_(client) {
  this->analytics->OnLogPurchase().Add(this, &UserRevenueAnalyticsModule::OnLogPurchase);
  this->analytics->OnLogAdImpression().Add(this, &UserRevenueAnalyticsModule::OnLogAdImpression);
  // Without any threshold there is nothing to reach; the total is still kept.
  if (this->eventsConfig && this->eventsConfig->Ranges().empty())
    this->logger->LogError(kTag, "user_revenue_ranges holds no thresholds: no revenue range events will be sent.");
  // Thresholds can change between runs: a stored total of 40 reaches a new threshold of 30 without
  // any new revenue.
  CheckRevenueRangeTriggers(AccumulatedUserRevenue());
  SetupCurrencyTaxProvider(std::move(currencyTaxProvider));
}

UserRevenueAnalyticsModule::~UserRevenueAnalyticsModule() {
  // The keys must name the same object and methods as the Add calls in the constructor, or the
  // analytics service would go on calling a destroyed module.
  analytics->OnLogPurchase().Remove(Engine::HandlerKey::FromMember(this, &UserRevenueAnalyticsModule::OnLogPurchase));
  analytics->OnLogAdImpression().Remove(
      Engine::HandlerKey::FromMember(this, &UserRevenueAnalyticsModule::OnLogAdImpression));
  // The coroutines hold only weak references, so dropping this one makes expired() true for all of
  // them.
  alive_.reset();
}

double UserRevenueAnalyticsModule::AccumulatedUserRevenue() const {
  return persistentData->GetValue<double>(USER_TOTAL_REVENUE_PROPERTY, 0.0);
}

void UserRevenueAnalyticsModule::SetAccumulatedUserRevenue(double value) {
  persistentData->SetValue(USER_TOTAL_REVENUE_PROPERTY, value);
  analytics->SetUserProperty(USER_TOTAL_REVENUE_PROPERTY, Engine::FormatValue(value));
  // Checks the total as read back from storage, after the new value has been written.
  CheckRevenueRangeTriggers(AccumulatedUserRevenue());
}

void UserRevenueAnalyticsModule::OnLogPurchase(const Analytics::PurchaseAnalyticsInfo& purchaseLog) {
  LogPurchase(purchaseLog.Product);
}

void UserRevenueAnalyticsModule::OnLogAdImpression(const Analytics::AdImpressionAnalyticsInfo& ad) {
  AccumulateAdImpressionRevenue(ad.Value, ad.CurrencyCode);
}

void UserRevenueAnalyticsModule::LogPurchase(const Engine::Sdk::StoreProduct& product) {
  AccumulatePurchaseRevenue(product.localizedPrice, product.isoCurrencyCode);
}

// Only purchases ask for taxes to be applied; ad revenue is added as converted.
void UserRevenueAnalyticsModule::AccumulatePurchaseRevenue(double value, const std::string& currencyCode) {
  TryUpdatingCurrenciesAndAccumulateRevenue(value, currencyCode, true).Forget();
}

void UserRevenueAnalyticsModule::AccumulateAdImpressionRevenue(double value, const std::string& currencyCode) {
  TryUpdatingCurrenciesAndAccumulateRevenue(value, currencyCode, false).Forget();
}

// The currency code is taken by value because the callers return at the first wait, and a
// reference to their argument could dangle by the time it is used.
Engine::Task<void> UserRevenueAnalyticsModule::TryUpdatingCurrenciesAndAccumulateRevenue(double value,
                                                                                      std::string currencyCode,
                                                                                      bool applyTaxes) {
  // A local copy in the coroutine's own frame: once the module is gone, alive_ itself can no
  // longer be read.
  std::weak_ptr<bool> alive = alive_;
  // Amounts that come in while the tax rates are still loading all wait on this one source.
  Engine::Task<void> taxReady = taxProviderCompletionSource->GetTask();
  co_await taxReady;
  if (alive.expired()) co_return;

  logger->Log(kTag, "Updating currency rates before accumulating revenue...");
  bool updated = true;
  try {
    co_await currencyRateProvider->UpdateCurrencyRates();
  } catch (...) {
    // The rate table has logged why; amounts in US dollars still count, the others wait below.
    updated = false;
  }
  if (alive.expired()) co_return;
  if (updated) logger->Log(kTag, "Currency rates updated.");

  // Amounts kept earlier go first, so the total grows in the order the revenue came in.
  std::vector<PendingRevenue> earlier = std::move(pending_);
  // There is no wait from here to the end, so no other accumulation can come in between while the
  // list is rebuilt.
  pending_.clear();
  // CountOrKeep may push onto pending_ during the loop, so the loop walks a separate list. If
  // there are still no rates, waiting amounts 5 and 3 and a new 2 end up in pending_ as 5, 3, 2.
  for (const PendingRevenue& revenue : earlier) CountOrKeep(revenue, false);
  CountOrKeep(PendingRevenue{value, std::move(currencyCode), applyTaxes}, true);
}

// True means the amount is settled, not that it was counted: one in a currency without a rate is
// dropped and also gives true.
bool UserRevenueAnalyticsModule::CountOrKeep(const PendingRevenue& revenue, bool isNew) {
  try {
    CountRevenue(revenue);
    return true;
  } catch (const Currency::CurrencyRatesNotInitializedException& error) {
    // Logged only on the first try; otherwise each later accumulation would repeat the error for
    // each waiting amount.
    if (isNew)
      logger->LogError(kTag, Engine::Format("{0} {1} {2} is kept until the rates arrive.", error.what(), revenue.value,
                                            revenue.currencyCode));
    pending_.push_back(revenue);
    return false;
  } catch (const Currency::CurrencyRateNotFoundException& error) {
    // No table will ever convert it: the revenue is reported and left out.
    Engine::Sdk::FirebaseCrashlyticsSdk::LogException(error.what());
    logger->LogException(kTag, std::current_exception());
    return true;
  }
}

// The conversion comes before the total is touched, so an amount that fails there and is kept has
// added nothing and can be tried again in full.
void UserRevenueAnalyticsModule::CountRevenue(const PendingRevenue& revenue) {
  double amount = currencyConverter->ConvertCurrency(revenue.value, revenue.currencyCode, Currency::CommonCurrencyCodes::USD);
  if (revenue.applyTaxes) {
    logger->Log(kTag, "Applying taxes rate to value.");
    ApplyTax(amount, Currency::CommonCurrencyCodes::USD);
  }
  // Read and written in one step: overlapping accumulations all add up.
  SetAccumulatedUserRevenue(AccumulatedUserRevenue() + amount);
  logger->Log(kTag, Engine::Format("{0} {1} added to the total revenue.", amount, Currency::CommonCurrencyCodes::USD));
}

// Changes baseValue in place; the currency code only appears in the log. The tax provider must
// already be set, which accumulations ensure by waiting for its completion source.
void UserRevenueAnalyticsModule::ApplyTax(double& baseValue, const std::string& valueCurrencyCode) {
  const auto store = currencyTaxProvider->GetCurrentTaxableStore();
  logger->Log(kTag, Engine::Format("Current tax rate for `{0}` is `{1}`", store, currencyTaxProvider->GetStoreTaxRate(store)));
  logger->Log(kTag, Engine::Format("User payed value is: {0} {1}.", baseValue, valueCurrencyCode));
  currencyTaxProvider->ApplyCurrentStoreTax(baseValue);
  logger->Log(kTag, Engine::Format("Received value with taxes is: {0} {1}.", baseValue, valueCurrencyCode));
}

void UserRevenueAnalyticsModule::CheckRevenueRangeTriggers(double userTotalRevenue) {
  if (!eventsConfig) return;
  const int reached = FindInsertPosition(eventsConfig->Ranges(), userTotalRevenue);
  // For thresholds 10, 50, 100 and a total of 60, reached is 2, so ranges 1 and 2 are due and
  // those already sent are skipped. With -1 or 0 the loop does not run.
  for (int n = 1; n <= reached; ++n) {
    const std::string key = RangeKey(n);
    if (persistentData->GetValue<bool>(key, false)) continue;
    // The flag is set before the event goes out, so a check started from within SendEvent would
    // not send it twice.
    persistentData->SetValue(key, true);
    analytics->SendEvent(key, Analytics::AnalyticsParameterList{});
  }
}

int UserRevenueAnalyticsModule::FindInsertPosition(const std::vector<float>& ranges, double value) {
  if (ranges.empty()) return 0;
  const int count = static_cast<int>(ranges.size());
  if (value < static_cast<double>(ranges.front())) {
    // Within the tolerance below the first threshold still counts as reaching it.
    if (std::abs(static_cast<double>(ranges.front()) - value) < static_cast<double>(kReachedTolerance)) return 1;
    return -1;
  }
  if (value > static_cast<double>(ranges.back())) return count;
  // Binary search that keeps everything before lo reached and everything after hi not reached, so
  // lo ends as the count. For 10, 50, 100 and a value of 60: 50 is reached and lo becomes 2, 100
  // is not and hi becomes 1, and the result is 2.
  int lo = 0;
  int hi = count - 1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    const double threshold = static_cast<double>(ranges[static_cast<size_t>(mid)]);
    // A near match ends the search at once: 49.9995 against 50 at index 1 gives 2, though the
    // value is still below the threshold.
    if (std::abs(threshold - value) < static_cast<double>(kReachedTolerance)) return mid + 1;
    if (value > threshold) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

void UserRevenueAnalyticsModule::SetupCurrencyTaxProvider(
    std::shared_ptr<Currency::ICurrencyTaxProvider> initialCurrencyTaxProvider) {
  // Must exist before the first accumulation, which uses it without checking that it is there.
  taxProviderCompletionSource.emplace();
  if (initialCurrencyTaxProvider) {
    currencyTaxProvider = std::move(initialCurrencyTaxProvider);
    taxProviderCompletionSource->SetResult();
    return;
  }
  // The source is passed by value, so the coroutine does not depend on the member staying in
  // place.
  CreateTaxProvider(*taxProviderCompletionSource).Forget();
}

Engine::Task<void> UserRevenueAnalyticsModule::CreateTaxProvider(Engine::TaskCompletionSource<void> source) {
  std::weak_ptr<bool> alive = alive_;
  std::shared_ptr<Currency::ICurrencyTaxProvider> created;
  try {
    created = co_await Currency::CurrencyTaxProvider::Create(persistentData, logger, TaxCacheTimeToLiveHours, client_);
  } catch (const std::exception& error) {
    // Waiting for a table that cannot be had would hold every revenue for ever.
    logger->LogError(kTag, std::string("Tax rates could not be loaded, purchases count in full: ") + error.what());
  }
  if (alive.expired()) co_return;
  // Covers a failed load, where created was never assigned. A provider has to be there in either
  // case, since ApplyTax calls it without a check.
  if (!created) created = std::make_shared<Currency::ZeroCurrencyTaxProvider>();
  // Set before SetResult, which lets the waiting accumulations go on to use the provider.
  currencyTaxProvider = std::move(created);
  source.SetResult();
}

}  // namespace BrannicGames::UserRevenueAnalytics
