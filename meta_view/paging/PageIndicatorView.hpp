#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollSnap.hpp"

namespace Vantorel::View::Paging {

// Tells the player where they are in a list of panels that snaps (the first-play slideshow, the
// gacha box's cards): one dot per page, the shown page's dot fully lit and the others dimmed;
// the previous and next buttons fade and stop taking presses at the first and the last page,
// where they have nowhere to go. Dots and buttons are each optional.
//
//   {"$type": "PageIndicatorView", "scrollSnap": {"$id": 2}, "pages": [{"$id": 40}, ...],
//    "previousButton": {"$id": 41}, "nextButton": {"$id": 42}}
class PageIndicatorView : public Engine::Behaviour {
 public:
  static constexpr float DimmedPageAlpha = 0.35f;

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void LateUpdate() override;

 private:
  void Show(int page, int pageCount);

  Engine::Ref<Engine::ScrollSnap> scrollSnap_;
  std::vector<Engine::Ref<Engine::Image>> pages_;
  Engine::Ref<Engine::Button> previousButton_;
  Engine::Ref<Engine::Button> nextButton_;
  int shownPage_ = -1;
  int shownCount_ = -1;
};

}  // namespace Vantorel::View::Paging
