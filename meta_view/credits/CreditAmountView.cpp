/*
 * Shows a credit's icon beside an amount that is turned into text once, in Setup. Setup gives the
 * name to the icon and the text to the label, then asks for a redraw, which is passed on to both
 * parts; either part may be unset.
 */
#include "meta_view/credits/CreditAmountView.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel::View::Credits {

void CreditAmountView::Deserialize(const Engine::FieldReader& fields) {
  ::Vantorel::View::Common::View<BrannicGames::CreditAmount>::Deserialize(fields);
  fields.Read("creditSpriteView", creditSpriteView_);
  fields.Read("creditTextView", creditTextView_);
}

void CreditAmountView::Setup(BrannicGames::CreditAmount creditAmount) {
  ::Vantorel::View::Common::View<BrannicGames::CreditAmount>::Setup(creditAmount);
  if (creditSpriteView_) creditSpriteView_->Setup(creditAmount.Name());
  // An amount of 12500 reads 12,500; later redraws reuse this text.
  if (creditTextView_) creditTextView_->Setup(Engine::Format("{0:N0}", creditAmount.Amount()));
  UpdateView().Forget();
}

void CreditAmountView::UpdateViewInternal() {
  if (creditSpriteView_) creditSpriteView_->UpdateView().Forget();
  if (creditTextView_) creditTextView_->UpdateView().Forget();
}

}  // namespace Vantorel::View::Credits
