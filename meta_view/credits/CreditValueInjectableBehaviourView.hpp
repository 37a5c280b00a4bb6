#pragma once

#include <functional>
#include <string>

#include "meta_view/credits/CreditValueView.hpp"

namespace Vantorel::View::Credits {

// A credit value view whose shown value and redraw rule the caller gives: a price shown in the
// colours of the player's balance, redrawn whenever that credit changes.
class CreditValueInjectableBehaviourView : public CreditValueView {
 public:
  using GetCreditValueFunction = std::function<double()>;
  using CheckCreditChangeFunction = std::function<bool(const std::string&)>;

  using CreditValueView::Setup;
  // Either function may be empty: the plain view's rule stands in for it.
  void Setup(std::string creditName, GetCreditValueFunction getCreditValue, CheckCreditChangeFunction checkCreditChange);

 protected:
  double GetCreditValue() override;
  bool ShouldUpdateViewOnCreditChanged(const std::string& changedCreditId) override;

 private:
  GetCreditValueFunction getCreditValue_;
  CheckCreditChangeFunction checkCreditChange_;
};

}  // namespace Vantorel::View::Credits
