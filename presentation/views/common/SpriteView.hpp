#pragma once

#include "platform/core/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiSprite.hpp"
#include "presentation/views/common/View.hpp"

namespace Vantorel::View::Common {

// A sprite is an asset: a view of one has it once Setup got one that names an image or asset.
template <>
struct ViewObjectTraits<Engine::UiSprite> {
  static constexpr bool isValue = false;
  static bool IsEmpty(const Engine::UiSprite& sprite) { return sprite.address.empty() && sprite.image.empty(); }
};

// A view drawn as an image of its own object.
template <class T = void>
class SpriteView : public View<T> {
 public:
  // Looked up again when the one found at creation is gone.
  Engine::Image* ImageComponent() {
    if (!imageComponent_) imageComponent_ = this->template GetComponent<Engine::Image>();
    return imageComponent_.Get();
  }
  void SetImageComponent(Engine::Image* image) { imageComponent_ = image; }
  void SetImage(const Engine::UiSprite& sprite) {
    Engine::Image* image = ImageComponent();
    if (!image) throw std::logic_error("The sprite view '" + this->name() + "' has no image component");
    image->SetSprite(sprite);
  }

 protected:
  void Awake() override {
    View<T>::Awake();
    imageComponent_ = this->template GetComponent<Engine::Image>();
  }

 private:
  Engine::Ref<Engine::Image> imageComponent_;
};

template <>
class SpriteView<void> : public View<void> {
 public:
  Engine::Ref<Engine::Image> ImageComponent;

  // Uses the component found at creation, without a further look-up.
  void SetImage(const Engine::UiSprite& sprite);

 protected:
  void Awake() override;
};

// The ready-made view of a sprite.
class BasicSpriteView : public SpriteView<Engine::UiSprite> {
 protected:
  void UpdateViewInternal() override;
};

}  // namespace Vantorel::View::Common
