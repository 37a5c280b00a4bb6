/*
 * Has ScreenFit choose the camera's field of view from the screen size and three configured angles
 * whenever the component is enabled.
 */
#include "presentation/views/helpers/GameplayCameraOrthoSizeUpdater.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/render/Screen.hpp"
#include "presentation/views/helpers/ScreenFit.hpp"

namespace Vantorel::View::Common {

void GameplayCameraOrthoSizeUpdater::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("gameplayCam", gameplayCam_);
  fields.Read("minimumFieldOfView", minimumFieldOfView_);
  fields.Read("defaultFieldOfView", defaultFieldOfView_);
  fields.Read("maximumFieldOfView", maximumFieldOfView_);
}

void GameplayCameraOrthoSizeUpdater::OnEnable() {
  if (!gameplayCam_) return;
  // Despite the class's name this sets a field of view, not an orthographic size. A later resize
  // has no effect until the next enabling.
  gameplayCam_->SetFieldOfView(ScreenFit::FieldOfView(Engine::Screen::width(), Engine::Screen::height(),
                                                      minimumFieldOfView_, defaultFieldOfView_, maximumFieldOfView_));
}

}  // namespace Vantorel::View::Common
