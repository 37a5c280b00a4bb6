#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollSnap.hpp"

namespace Vantorel::View::Slideshow {

// Tells the player where they are in the slideshow: one dot per page, the shown page's dot fully
// lit and the others dimmed; the next button fades and stops taking presses on the last page,
// where it has nowhere to go (the play button ends the slideshow).
//
//   {"$type": "SlideshowPageIndicator", "scrollSnap": {"$id": 2}, "pages": [{"$id": 40}, ...],
//    "nextButton": {"$id": 41}}
class SlideshowPageIndicator : public Engine::Behaviour {
 public:
  static constexpr float DimmedPageAlpha = 0.35f;

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void LateUpdate() override;

 private:
  void Show(int page);

  Engine::Ref<Engine::ScrollSnap> scrollSnap_;
  std::vector<Engine::Ref<Engine::Image>> pages_;
  Engine::Ref<Engine::Button> nextButton_;
  int shownPage_ = -1;
};

}  // namespace Vantorel::View::Slideshow
