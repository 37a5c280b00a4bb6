#pragma once

#include <string>

namespace BrannicGames::Analytics {

// The analytics a credit change sends.
class ICreditsAnalytics {
 public:
  virtual ~ICreditsAnalytics() = default;

  virtual void LogNoCurrency(const std::string& transactionId, const std::string& transactionCredit,
                             double creditCurrent, double creditDelta, const std::string& transactionSource) = 0;
  virtual void LogVirtualTransaction(const std::string& transactionId, const std::string& transactionCredit,
                                     double creditCurrent, double creditDelta,
                                     const std::string& transactionSource) = 0;
  // One id per credit operation; every event of the operation carries it.
  virtual std::string GenerateUniqueString() = 0;
};

}  // namespace BrannicGames::Analytics
