#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UIContainer.hpp"
#include "platform/ui/UiSprite.hpp"

namespace Vantorel::View::Common {

// A plain part of a screen that can be shown and hidden: by switching its object on and off,
// or, with the container flag, through the animated container's show and hide.
//   {"$type": "ViewElement", "useContainerForVisibilityControl": true, "containerComponent": {"$id": 4}}
class ViewElement : public Engine::Behaviour {
 public:
  bool IsDebug() const { return isDebug_; }
  bool useContainerForVisibilityControl() const { return useContainer_; }
  void SetContainer(Engine::UIContainer* container) {
    containerComponent_ = container;
    useContainer_ = container != nullptr;
  }

  virtual void SetVisible(bool visible);

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  bool isDebug_ = false;
  bool useContainer_ = false;
  Engine::Ref<Engine::UIContainer> containerComponent_;
};

// An element that shows a text of its own object, always through its format's "{0}".
class TextViewElement : public ViewElement {
 public:
  bool useCustomStringFormat = false;
  std::string textFormat = "{0}";

  void SetText(const std::string& text);

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  // The creation hook: takes the own object's text component.
  void Awake() override;
  Engine::Ref<Engine::Text> textComponent;
};

// An element that shows a sprite on the image of its own object.
class SpriteViewElement : public ViewElement {
 public:
  void SetImage(const Engine::UiSprite& sprite);

 protected:
  void Awake() override;
  Engine::Ref<Engine::Image> imageComponent;
};

}  // namespace Vantorel::View::Common
