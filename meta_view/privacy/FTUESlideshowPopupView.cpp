#include "meta_view/privacy/FTUESlideshowPopupView.hpp"

#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "stages/progression/FTUEHelper.hpp"

namespace Vantorel::View::Slideshow {

void FTUESlideshowPopupView::Awake() { FTUEHelper::SetFTUEFirstPlay(); }

void FTUESlideshowPopupView::FinishFTUE() {
  FTUEHelper::SetFTUESlideshowOver();
  ScreenFlowExtensions::SceneLoaderScreenFlow::CloseScreen(ScreenName, true);
}

}  // namespace Vantorel::View::Slideshow
