#pragma once

#include <string>

namespace QATools {

// The credit steppers of the tester panel: seven credits, each changed by ±1 to ±1000.
class SystemCreditQATool {
 public:
  static constexpr const char* Category = "Credit";
  static void RegisterTesterActions();
  // Adds `value` (placement "QATools") and gives the balance after it; 0 gives the balance
  // alone. Fails (std::runtime_error) without a credits service.
  static double GiveCredit(std::string creditId, double value);
};

}  // namespace QATools
