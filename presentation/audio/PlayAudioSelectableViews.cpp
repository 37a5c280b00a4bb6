/*
 * Ties the inherited Play to a button click or a toggle change. Each view forces the click mode,
 * so the base class's start and enable hooks find no match and stay silent. The listener added in
 * Awake is removed in OnDestroy, before the base class stops its looping effects.
 */
#include "presentation/audio/PlayAudioSelectableViews.hpp"

namespace Vantorel::View::Audio::Players {

void PlayAudioButtonView::Deserialize(const Engine::FieldReader& fields) {
  PlayAudioView::Deserialize(fields);
  // Must follow the base call, which reads a stored playMode that would otherwise win.
  playMode = PlayAudioMode::OnSelectableClickEvent;
}

void PlayAudioButtonView::Awake() {
  // Set again because the field's default is OnAwake, which would stand if no fields had been
  // read.
  playMode = PlayAudioMode::OnSelectableClickEvent;
  button = GetComponent<Engine::Button>();
  if (button) button->onClick().AddListener(static_cast<PlayAudioView*>(this), &PlayAudioView::Play);
}

void PlayAudioButtonView::OnDestroy() {
  if (button) button->onClick().RemoveListener(static_cast<PlayAudioView*>(this), &PlayAudioView::Play);
  PlayAudioView::OnDestroy();
}

void PlayAudioToggleView::Deserialize(const Engine::FieldReader& fields) {
  PlayAudioView::Deserialize(fields);
  playMode = PlayAudioMode::OnSelectableClickEvent;
}

void PlayAudioToggleView::Awake() {
  playMode = PlayAudioMode::OnSelectableClickEvent;
  toggle = GetComponent<Engine::Toggle>();
  if (toggle) toggle->onValueChanged().AddListener(this, &PlayAudioToggleView::OnToggled);
}

void PlayAudioToggleView::OnDestroy() {
  if (toggle) toggle->onValueChanged().RemoveListener(this, &PlayAudioToggleView::OnToggled);
  PlayAudioView::OnDestroy();
}

// The new value is dropped, so switching on and then off plays twice.
void PlayAudioToggleView::OnToggled(bool) { Play(); }

}  // namespace Vantorel::View::Audio::Players
