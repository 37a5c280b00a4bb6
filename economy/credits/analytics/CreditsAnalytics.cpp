/*
 * Turns credit activity into events on the shared analytics service. The object keeps no state
 * besides that service, so calls are independent of each other. A caller takes an id from
 * GenerateUniqueString and passes it to the log methods, which pack their arguments into named
 * parameters and send one event per call.
 */
#include "economy/credits/analytics/CreditsAnalytics.hpp"

#include <stdexcept>
#include <utility>

namespace BrannicGames::Analytics {

CreditsAnalytics::CreditsAnalytics(std::shared_ptr<IAnalytics> analytics) : analytics(std::move(analytics)) {
  // Tests the member through this->, because the parameter of the same name was moved from and is
  // empty by now; testing the bare name would throw for valid services too.
  if (!this->analytics) throw std::invalid_argument("Analytics can not be null");
}

// Uses the Fail parameter names, so a refused change shares no parameter with a completed one.
void CreditsAnalytics::LogNoCurrency(const std::string& transactionId, const std::string& transactionCredit,
                                     double creditCurrent, double creditDelta, const std::string& transactionSource) {
  analytics->SendEvent(NoCurrency, AnalyticsParameterList{
                                       AnalyticsParameter(FailTransactionId, transactionId),
                                       AnalyticsParameter(FailTransactionCredit, transactionCredit),
                                       AnalyticsParameter(FailCreditCurrent, creditCurrent),
                                       AnalyticsParameter(FailCreditDelta, creditDelta),
                                       AnalyticsParameter(FailTransactionSource, transactionSource),
                                   });
}

// The balance comes before the delta; both are doubles, so swapped arguments would compile and
// report wrong figures.
void CreditsAnalytics::LogVirtualTransaction(const std::string& transactionId, const std::string& transactionCredit,
                                             double creditCurrent, double creditDelta,
                                             const std::string& transactionSource) {
  analytics->SendEvent(VirtualTransaction, AnalyticsParameterList{
                                               AnalyticsParameter(TransactionId, transactionId),
                                               AnalyticsParameter(TransactionCredit, transactionCredit),
                                               AnalyticsParameter(CreditCurrent, creditCurrent),
                                               AnalyticsParameter(CreditDelta, creditDelta),
                                               AnalyticsParameter(TransactionSource, transactionSource),
                                           });
}

std::string CreditsAnalytics::GenerateUniqueString() { return analytics->GenerateUniqueString(); }

}  // namespace BrannicGames::Analytics
