#pragma once

#include <array>
#include <string>

#include "qa_tools/tagging/QAToolsInfos.hpp"

namespace QATools {

// A credit stepper of the tester panel: the credit's name, its balance, and four buttons down and
// four up. Limits are the stepper function's business: a press passes its amount whatever the
// balance.
class CreditsButton {
 public:
  static constexpr std::array<double, 4> MinusAmounts = {-1, -10, -100, -1000};
  static constexpr std::array<double, 4> PlusAmounts = {1, 10, 100, 1000};

  void Setup(const QAToolsCreditsButtonInfo& info);
  bool IsSetUp() const { return setUp_; }
  // Adds the amount through the entry's function and shows the balance it answers.
  void OnButtonClick(double value);
  // Shows a balance: whole ones without decimals.
  void UpdateTextValue(double value);

  const std::string& CreditNameText() const { return creditNameText_; }
  const std::string& ValueText() const { return valueText_; }
  const QAToolsCreditsButtonInfo& Info() const { return info_; }

 private:
  QAToolsCreditsButtonInfo info_;
  std::string creditId_;
  std::string creditNameText_;
  std::string valueText_ = "-";
  bool setUp_ = false;
};

}  // namespace QATools
