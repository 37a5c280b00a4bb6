#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiSprite.hpp"

namespace Vantorel::View::Common {

// Shows one of an ordered list of sprites (a rarity's or a rank's badge) on an image.
//   {"$type": "ImageSpriteSwitcher", "image": {"$id": 2}, "orderedSpriteList": [{"image": "Art/a.svg"}]}
class ImageSpriteSwitcher : public Engine::Behaviour {
 public:
  // Counted from 0; std::out_of_range outside the list.
  void SetSprite(int index);
  void Configure(Engine::Image* image, std::vector<Engine::UiSprite> sprites);

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  Engine::Ref<Engine::Image> image_;
  std::vector<Engine::UiSprite> orderedSpriteList_;
};

}  // namespace Vantorel::View::Common
