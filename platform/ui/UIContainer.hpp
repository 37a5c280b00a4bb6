#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/ui/UiEvent.hpp"

namespace Engine {

class CanvasGroup;
class FieldReader;

// A panel that shows and hides itself: Show fades it in (alpha 0 to 1 through a canvas group on
// its object, one is added if missing) while it grows from startScale to full size, over
// `duration` seconds of unscaled time, advanced each frame; Hide does the reverse and then
// deactivates the object. The Instant variants jump to the end. Each raises its started event
// first and its finished event once at the end (both in the same call for an instant change or
// a zero duration). A Show during a Hide (or the reverse) takes over from where it stands; the
// interrupted one does not raise its finished event. While hiding it takes no input.
//
//   {"$type": "UIContainer", "duration": 0.25, "startScale": 0.8, "startHidden": true,
//    "onShowFinished": [...]}
class UIContainer final : public Behaviour {
 public:
  enum class State { Hidden, Showing, Visible, Hiding };

  UIContainer() = default;

  float duration() const { return duration_; }
  // Not negative.
  void SetDuration(float seconds);
  float startScale() const { return startScale_; }
  void SetStartScale(float scale) { startScale_ = scale; }

  State state() const { return state_; }
  bool isVisible() const { return state_ == State::Visible || state_ == State::Showing; }
  // How far shown it is, 0 (hidden) to 1 (shown).
  float progress() const { return progress_; }

  void Show();
  void Hide();
  void InstantShow();
  void InstantHide();

  UiEvent<>& onShowStarted() { return onShowStarted_; }
  UiEvent<>& onShowFinished() { return onShowFinished_; }
  UiEvent<>& onHideStarted() { return onHideStarted_; }
  UiEvent<>& onHideFinished() { return onHideFinished_; }

  void Deserialize(const FieldReader& fields) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Begin(bool show, bool instant);
  void Apply();
  void Finish();
  CanvasGroup& Group();

  float duration_ = 0.25f;
  float startScale_ = 1.0f;
  bool startHidden_ = false;
  State state_ = State::Visible;
  float progress_ = 1.0f;
  UiEvent<> onShowStarted_;
  UiEvent<> onShowFinished_;
  UiEvent<> onHideStarted_;
  UiEvent<> onHideFinished_;
};

}  // namespace Engine
