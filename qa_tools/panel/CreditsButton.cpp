#include "qa_tools/panel/CreditsButton.hpp"

#include <cmath>

#include "platform/text/Format.hpp"

namespace QATools {

void CreditsButton::Setup(const QAToolsCreditsButtonInfo& info) {
  info_ = info;
  creditId_ = info.CreditId;
  creditNameText_ = info.CreditId;
  setUp_ = true;
}

void CreditsButton::OnButtonClick(double value) { UpdateTextValue(info_.Invoke(creditId_, value)); }

void CreditsButton::UpdateTextValue(double value) {
  // Whole balances as plain digits, also where the shortest form would take an exponent.
  constexpr double kPlainDigits = 1e15;
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < kPlainDigits) {
    valueText_ = std::to_string(static_cast<long long>(value));
  } else {
    valueText_ = Engine::Format("{0}", value);
  }
}

}  // namespace QATools
