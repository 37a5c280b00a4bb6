/*
 * Gives views their text, show and hide behaviour by forwarding to a TextParts member. The view
 * passes itself as the owner on these calls, so the parts can look for a component on its object
 * and name it in errors.
 */
#pragma once

#include <string>
#include <vector>

#include "presentation/views/common/TextParts.hpp"
#include "presentation/views/common/View.hpp"

namespace Vantorel::View::Common {

// A view drawn as text: the first parameter, or all of them through the custom format.
template <class T = void>
class TextView : public View<T> {
 public:
  Engine::Text* TextComponent() { return parts_.TextComponent(*this); }
  TextParts& Text() { return parts_; }
  Engine::Task<void> SetText(const std::vector<std::string>& textParams) { return parts_.SetText(*this, textParams); }
  // Show and Hide switch the text component's object, which need not be this view's own, and throw
  // when no component is found.
  void Show() override { parts_.SetActive(*this, true); }
  void Hide() override { parts_.SetActive(*this, false); }

  void Deserialize(const Engine::FieldReader& fields) override {
    View<T>::Deserialize(fields);
    parts_.Read(fields);
  }

 private:
  TextParts parts_;
};

// Without a view object the text comes as one string, passed on as the only parameter: with the
// custom format on and set to "Level {0}", the text "7" shows as "Level 7".
template <>
class TextView<void> : public View<void> {
 public:
  Engine::Text* TextComponent() { return parts_.TextComponent(*this); }
  TextParts& Text() { return parts_; }
  Engine::Task<void> SetText(const std::string& text) { return parts_.SetText(*this, {text}); }
  void Show() override { parts_.SetActive(*this, true); }
  void Hide() override { parts_.SetActive(*this, false); }

  void Deserialize(const Engine::FieldReader& fields) override { parts_.Read(fields); }

 private:
  TextParts parts_;
};

// The ready-made view of a text.
class BasicTextView : public TextView<std::string> {
 protected:
  // Passes ViewObject on as the single parameter and reads the task's result, so a missing text
  // component throws out of the update.
  void UpdateViewInternal() override;
};

}  // namespace Vantorel::View::Common
