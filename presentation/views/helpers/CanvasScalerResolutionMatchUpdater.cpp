/*
 * Works out the scaler's match from the screen size in OnEnable, so a resize while enabled counts
 * only at the next enabling; without a scaler nothing happens.
 */
#include "presentation/views/helpers/CanvasScalerResolutionMatchUpdater.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/render/Screen.hpp"
#include "presentation/views/helpers/ScreenFit.hpp"

namespace Vantorel::View::Common {

void CanvasScalerResolutionMatchUpdater::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("canvasScaler", canvasScaler_);
}

void CanvasScalerResolutionMatchUpdater::OnEnable() {
  if (!canvasScaler_) return;
  canvasScaler_->SetMatchWidthOrHeight(ScreenFit::CanvasMatch(Engine::Screen::width(), Engine::Screen::height()));
}

}  // namespace Vantorel::View::Common
