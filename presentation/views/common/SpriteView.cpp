/*
 * Draws sprites on the image component of the view's own object, which the untyped view must have
 * found in Awake before SetImage is called.
 */
#include "presentation/views/common/SpriteView.hpp"

namespace Vantorel::View::Common {

void SpriteView<void>::Awake() { ImageComponent = GetComponent<Engine::Image>(); }

void SpriteView<void>::SetImage(const Engine::UiSprite& sprite) { ImageComponent->SetSprite(sprite); }

void BasicSpriteView::UpdateViewInternal() { SetImage(ViewObject); }

}  // namespace Vantorel::View::Common
