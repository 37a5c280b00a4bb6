/*
 * Puts one sprite of an ordered list on an image, picked by a zero-based index. Deserialize or
 * Configure has to supply the image and the list before SetSprite is called.
 */
#include "presentation/views/helpers/ImageSpriteSwitcher.hpp"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/FieldReader.hpp"

namespace Vantorel::View::Common {

void ImageSpriteSwitcher::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("image", image_);
  // A missing list leaves the current sprites as they are, while a present one replaces them all,
  // even when it is empty.
  if (const nlohmann::json* list = fields.Find("orderedSpriteList")) {
    if (!list->is_array()) fields.Scope("orderedSpriteList").Fail("expected a list of sprites");
    orderedSpriteList_.clear();
    for (size_t i = 0; i < list->size(); ++i) {
      // The location text carries the entry's index, so the third entry is labelled "sprite 2".
      Engine::FieldReader spriteFields((*list)[i], fields.Context(), fields.Where() + ", sprite " + std::to_string(i));
      Engine::UiSprite sprite;
      sprite.Deserialize(spriteFields);
      orderedSpriteList_.push_back(std::move(sprite));
    }
  }
}

void ImageSpriteSwitcher::Configure(Engine::Image* image, std::vector<Engine::UiSprite> sprites) {
  image_ = image;
  orderedSpriteList_ = std::move(sprites);
}

void ImageSpriteSwitcher::SetSprite(int index) {
  // With three sprites, 0 to 2 are valid while -1 and 3 throw, before the image is touched.
  if (index < 0 || index >= static_cast<int>(orderedSpriteList_.size())) {
    throw std::out_of_range("ImageSpriteSwitcher '" + name() + "': no sprite " + std::to_string(index) + " of " +
                            std::to_string(orderedSpriteList_.size()));
  }
  image_->SetSprite(orderedSpriteList_[static_cast<size_t>(index)]);
}

}  // namespace Vantorel::View::Common
