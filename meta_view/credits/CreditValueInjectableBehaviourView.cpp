/*
 * Lets the caller replace two decisions of the plain credit view: which number is shown and which
 * credit changes cause a redraw.
 */
#include "meta_view/credits/CreditValueInjectableBehaviourView.hpp"

namespace Vantorel::View::Credits {

void CreditValueInjectableBehaviourView::Setup(std::string creditName, GetCreditValueFunction getCreditValue,
                                               CheckCreditChangeFunction checkCreditChange) {
  // Both functions are stored before the base Setup, which starts the drawing that asks for them.
  // Empty ones passed in a later Setup bring the plain rules back.
  getCreditValue_ = std::move(getCreditValue);
  checkCreditChange_ = std::move(checkCreditChange);
  CreditValueView::Setup(std::move(creditName));
}

double CreditValueInjectableBehaviourView::GetCreditValue() {
  return getCreditValue_ ? getCreditValue_() : CreditValueView::GetCreditValue();
}

bool CreditValueInjectableBehaviourView::ShouldUpdateViewOnCreditChanged(const std::string& changedCreditId) {
  return checkCreditChange_ ? checkCreditChange_(changedCreditId)
                            : CreditValueView::ShouldUpdateViewOnCreditChanged(changedCreditId);
}

}  // namespace Vantorel::View::Credits
