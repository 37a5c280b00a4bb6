#include "meta_view/privacy/FTUESlideshowPopupView.hpp"

#include "app_core/build_setup/AutoPlay.hpp"
#include "platform/async/Async.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "stages/progression/FTUEHelper.hpp"

namespace Vantorel::View::Slideshow {

namespace {

// A game that plays by itself finishes the slideshow after a look at its first slide.
Engine::Task<void> FinishByItself(Engine::OwnerRef<FTUESlideshowPopupView> view) {
  co_await Engine::Async::Delay(FTUESlideshowPopupView::AutoPlayFinishMilliseconds, Engine::TimeDomain::Unscaled);
  view->FinishFTUE();
}

}  // namespace

void FTUESlideshowPopupView::Awake() {
  FTUEHelper::SetFTUEFirstPlay();
  if (AutoPlay::Enabled()) FinishByItself(Engine::Ref<FTUESlideshowPopupView>(this)).Forget();
}

void FTUESlideshowPopupView::FinishFTUE() {
  FTUEHelper::SetFTUESlideshowOver();
  ScreenFlowExtensions::SceneLoaderScreenFlow::CloseScreen(ScreenName, true);
}

}  // namespace Vantorel::View::Slideshow
