/*
 * Polls the scroll snap on every late update and redraws the dots and the next button only when
 * the current panel differs from the one last drawn.
 */
#include "meta_view/privacy/SlideshowPageIndicator.hpp"

#include "meta_view/cards/ButtonInteractivityLook.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel::View::Slideshow {

void SlideshowPageIndicator::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("scrollSnap", scrollSnap_);
  fields.Read("pages", pages_);
  fields.Read("nextButton", nextButton_);
}

void SlideshowPageIndicator::LateUpdate() {
  if (!scrollSnap_) return;
  const int page = scrollSnap_->CurrentPanel();
  // shownPage_ starts at -1, so page 0 is drawn on the first update too.
  if (page != shownPage_) Show(page);
}

void SlideshowPageIndicator::Show(int page) {
  shownPage_ = page;
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (!pages_[i]) continue;
    Engine::Color color = pages_[i]->color();
    color.a = static_cast<int>(i) == page ? 1.0f : DimmedPageAlpha;
    pages_[i]->SetColor(color);
  }
  // With 4 panels, page 2 keeps the button on (3 < 4) and page 3 turns it off.
  Inventory::SetButtonInteractivity(nextButton_.Get(), page + 1 < scrollSnap_->NumberOfPanels());
}

}  // namespace Vantorel::View::Slideshow
