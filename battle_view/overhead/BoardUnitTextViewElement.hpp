#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/attributes/AttributeType.hpp"
#include "battle/units/UnitStates.hpp"
#include "battle_view/overhead/AttributeFollower.hpp"
#include "battle_view/overhead/BoardUnitViewElement.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"
#include "platform/ui/Text.hpp"

namespace Vantorel {

// A canvas part that writes to the text of its own object.
class BoardUnitTextViewElement : public BoardUnitViewElement {
 public:
  std::string textFormat = "{0}";
  std::string numericFormatWithoutLetters = "{0:N0}";
  std::string numericFormatWithLetters = "{0:F1}{1}";

  void SetText(const std::string& text);
  // Below 1000 with the plain format, larger ones shortened with a letter suffix.
  void SetNumericText(double number);
  Engine::Text* TextComponent() const { return text_.Get(); }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Text> text_;
};

// The card's name.
class BoardUnitNameViewElement : public BoardUnitTextViewElement {
 public:
  void Setup() override;
};

// The card's id.
class BoardUnitIdViewElement : public BoardUnitTextViewElement {
 public:
  void Setup() override;
};

// The tier's text from the scene's list; on debug canvases with the zero-based tier before it.
class BoardUnitTierViewElement : public BoardUnitTextViewElement {
 public:
  std::vector<std::string> tierTexts;

  void Setup() override;
  void Deserialize(const Engine::FieldReader& fields) override;
};

// A player unit's card level, one-based; on debug canvases with the zero-based level first.
class BoardUnitLevelViewElement : public BoardUnitTextViewElement {
 public:
  void Setup() override;
};

// One attribute's value, following its changes.
class BoardUnitAttributeViewElement : public BoardUnitTextViewElement {
 public:
  Core::Attributes::AttributeType attributeType = Core::Attributes::AttributeType::None;
  bool valueCanBeLowerThanZero = true;

  void Setup() override;
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnDestroy() override;

 private:
  void Show(float value);
  AttributeFollower follower_;
};

// The unit's state as "[number]name", following its changes.
class BoardUnitStateViewElement : public BoardUnitTextViewElement {
 public:
  void Setup() override;

 protected:
  void OnDestroy() override;

 private:
  void Show(Core::Units::UnitStates state);
  std::optional<Engine::Subscription> subscription_;
};

// The unit's AI state as "[number]name", every frame.
class BoardUnitAIStateViewElement : public BoardUnitTextViewElement {
 public:
  void Setup() override { setUp_ = true; }

 protected:
  void Update() override;

 private:
  bool setUp_ = false;
};

// Logs each behaviour the unit's AI starts and shows its current process.
class BoardUnitAITreeViewElement : public BoardUnitTextViewElement {
 public:
  void Setup() override;

 protected:
  void OnDestroy() override;

 private:
  std::optional<Engine::Subscription> subscription_;
};

}  // namespace Vantorel
