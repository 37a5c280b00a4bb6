#pragma once

#include <memory>

#include "platform/async/Task.hpp"
#include "platform/core/Ref.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiSprite.hpp"

namespace Vantorel {

// The picture a UI image shows for a sprite asset; no sprite gives no picture.
Engine::UiSprite ToUiSprite(const std::shared_ptr<Engine::Sprite>& sprite);

// Puts the loaded picture into the image once it arrives (no picture when the load yields
// none). A failed load leaves the image as it was: the card face keeps what it showed rather
// than going blank, and the service or provider has already said what is missing.
Engine::Task<void> ShowWhenLoaded(Engine::Task<std::shared_ptr<Engine::Sprite>> loading, Engine::Ref<Engine::Image> image);

}  // namespace Vantorel
