/*
 * Declares the analytics sender for credit changes, along with the event and parameter names it
 * sends. One event reports a virtual transaction and the other a lack of currency, each with its
 * own set of five parameter names. The log methods differ only in which set they use, and both
 * send through the service given at construction.
 */
#pragma once

#include <memory>
#include <string>

#include "economy/credits/analytics/ICreditsAnalytics.hpp"
#include "services/analytics/IAnalytics.hpp"

namespace BrannicGames::Analytics {

class CreditsAnalytics : public ICreditsAnalytics {
 public:
  // These strings leave the game as they are, so changing one makes later events arrive under a
  // different name from earlier ones.
  static constexpr const char* VirtualTransaction = "qv_virtual_transaction";
  static constexpr const char* NoCurrency = "qv_no_currency";
  static constexpr const char* TransactionId = "transaction_id";
  static constexpr const char* TransactionCredit = "transaction_credit";
  static constexpr const char* CreditCurrent = "credit_current";
  static constexpr const char* CreditDelta = "credit_delta";
  static constexpr const char* TransactionSource = "transaction_source";
  static constexpr const char* FailTransactionId = "fail_transaction_id";
  static constexpr const char* FailTransactionCredit = "fail_transaction_credit";
  static constexpr const char* FailCreditCurrent = "fail_credit_current";
  static constexpr const char* FailCreditDelta = "fail_credit_delta";
  static constexpr const char* FailTransactionSource = "fail_transaction_source";

  // Throws std::invalid_argument ("Analytics can not be null") without an analytics service.
  explicit CreditsAnalytics(std::shared_ptr<IAnalytics> analytics);

  void LogNoCurrency(const std::string& transactionId, const std::string& transactionCredit, double creditCurrent,
                     double creditDelta, const std::string& transactionSource) override;
  void LogVirtualTransaction(const std::string& transactionId, const std::string& transactionCredit,
                             double creditCurrent, double creditDelta, const std::string& transactionSource) override;
  std::string GenerateUniqueString() override;

 private:
  // Never null once construction succeeds, which is why the methods use it unchecked.
  std::shared_ptr<IAnalytics> analytics;
};

}  // namespace BrannicGames::Analytics
