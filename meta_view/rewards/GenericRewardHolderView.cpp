/*
 * Fills a holder from a credit name and an amount, starting the icon's update without waiting for
 * it and writing the amount at once.
 */
#include "meta_view/rewards/GenericRewardHolderView.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel::View::GenericRewards {

void GenericRewardHolderView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("creditSpriteView", creditSpriteView_);
  fields.Read("rewardQuantityHolder", rewardQuantityHolder_);
  fields.Read("creditRewardAmountText", creditRewardAmountText_);
}

void GenericRewardHolderView::Setup(const std::string& creditName, double creditAmount) {
  if (!creditName.empty() && creditSpriteView_) creditSpriteView_->SetupAndUpdate(creditName).Forget();
  // Zero stands for no amount to show: the quantity part is hidden instead of printing 0, which
  // the tooltip icons rely on by passing 0.0.
  if (creditAmount == 0.0) {
    if (rewardQuantityHolder_) rewardQuantityHolder_->SetActive(false);
  } else if (creditRewardAmountText_) {
    creditRewardAmountText_->SetText(Engine::FormatValue(creditAmount));
  }
}

}  // namespace Vantorel::View::GenericRewards
