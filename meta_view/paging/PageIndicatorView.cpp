/*
 * Polls the snapping list in LateUpdate and redraws the dots and buttons when the page or the
 * panel count differs from the last drawn pair. That pair starts at -1, so the first real values
 * are drawn.
 */
#include "meta_view/paging/PageIndicatorView.hpp"

#include "meta_view/cards/ButtonInteractivityLook.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel::View::Paging {

void PageIndicatorView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("scrollSnap", scrollSnap_);
  fields.Read("pages", pages_);
  fields.Read("previousButton", previousButton_);
  fields.Read("nextButton", nextButton_);
}

void PageIndicatorView::LateUpdate() {
  if (!scrollSnap_) return;
  // Panels may be added while the list shows (the gacha's cards come in once the box is known).
  const int page = scrollSnap_->CurrentPanel();
  const int count = scrollSnap_->NumberOfPanels();
  if (page != shownPage_ || count != shownCount_) Show(page, count);
}

void PageIndicatorView::Show(int page, int pageCount) {
  shownPage_ = page;
  shownCount_ = pageCount;
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (!pages_[i]) continue;
    Engine::Color color = pages_[i]->color();
    color.a = static_cast<int>(i) == page ? 1.0f : DimmedPageAlpha;
    pages_[i]->SetColor(color);
  }
  Inventory::SetButtonInteractivity(previousButton_.Get(), page > 0);
  // Pages count from 0: with 3 panels, page 2 gives 3 < 3, so next is off; a single panel turns
  // both buttons off.
  Inventory::SetButtonInteractivity(nextButton_.Get(), page + 1 < pageCount);
}

}  // namespace Vantorel::View::Paging
