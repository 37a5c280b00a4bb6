/*
 * Converts loaded sprites into the form a UI image takes, and fills an image once its sprite has
 * finished loading.
 */
#include "battle_view/cards/CardSpriteLoading.hpp"

namespace Vantorel {

Engine::UiSprite ToUiSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
  if (!sprite) return {};
  return Engine::UiSprite{sprite->address(), sprite->image(), sprite->uv()};
}

Engine::Task<void> ShowWhenLoaded(Engine::Task<std::shared_ptr<Engine::Sprite>> loading, Engine::Ref<Engine::Image> image) {
  std::shared_ptr<Engine::Sprite> sprite;
  try {
    sprite = co_await loading;
  } catch (...) {
    co_return;
  }
  // Tested after the wait, since the image may have gone meanwhile.
  if (image) image->SetSprite(ToUiSprite(sprite));
}

}  // namespace Vantorel
