#pragma once

#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Toggle.hpp"
#include "presentation/audio/PlayAudioView.hpp"

namespace Vantorel::View::Audio::Players {

// Plays when the button on the same object is clicked; never on creation, start or enabling.
class PlayAudioButtonView final : public PlayAudioView {
 public:
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Button> button;
};

// Plays when the toggle on the same object changes, whichever its new value.
class PlayAudioToggleView final : public PlayAudioView {
 public:
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnToggled(bool isOn);
  Engine::Ref<Engine::Toggle> toggle;
};

}  // namespace Vantorel::View::Audio::Players
