/*
 * Drives a panel's show and hide as one number, progress_, that moves between 0 and 1 and is
 * turned into alpha and scale. The four public calls meet in Begin, which sets the state and
 * raises the started event; Update then moves progress_ frame by frame until Finish settles the
 * state and raises the finished event. Reversing midway keeps progress_, so a Hide at 0.6 with a
 * duration of 0.25 takes 0.15 seconds.
 */
#include "platform/ui/UIContainer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/loop/Time.hpp"
#include "platform/ui/CanvasGroup.hpp"

namespace Engine {

// An infinite duration would make the step in Update 0 and the transition endless, so it becomes
// 0, which Begin treats as instant.
void UIContainer::SetDuration(float seconds) { duration_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f; }

void UIContainer::Awake() {
  // Starting hidden raises no events. Otherwise Apply does not run here, and the authored alpha
  // and scale stay until the first transition.
  if (startHidden_) {
    state_ = State::Hidden;
    progress_ = 0.0f;
    Apply();
    gameObject().SetActive(false);
  }
}

CanvasGroup& UIContainer::Group() {
  if (CanvasGroup* group = GetComponent<CanvasGroup>()) return *group;
  return *gameObject().AddComponent<CanvasGroup>();
}

void UIContainer::Show() { Begin(true, false); }
void UIContainer::Hide() { Begin(false, false); }
void UIContainer::InstantShow() { Begin(true, true); }
void UIContainer::InstantHide() { Begin(false, true); }

void UIContainer::Begin(bool show, bool instant) {
  // Asking for what it already is or is becoming only hurries it along when asked to.
  if ((show && state_ == State::Visible) || (!show && state_ == State::Hidden)) return;
  const bool already = show ? state_ == State::Showing : state_ == State::Hiding;
  state_ = show ? State::Showing : State::Hiding;
  if (show) gameObject().SetActive(true);
  // An InstantShow during a Show gets here with the state unchanged, so the started event is not
  // raised twice.
  if (!already) (show ? onShowStarted_ : onHideStarted_).Invoke();
  if (instant || duration_ <= 0.0f) {
    progress_ = show ? 1.0f : 0.0f;
    Finish();
    return;
  }
  Apply();
}

void UIContainer::Update() {
  if (state_ != State::Showing && state_ != State::Hiding) return;
  const float step = Time::unscaledDeltaTime() / duration_;
  progress_ = std::clamp(progress_ + (state_ == State::Showing ? step : -step), 0.0f, 1.0f);
  // Frame deltas that add up to the duration must end it, whatever float rounding makes of them.
  constexpr float kEndTolerance = 1e-4f;
  if (progress_ > 1.0f - kEndTolerance) progress_ = 1.0f;
  if (progress_ < kEndTolerance) progress_ = 0.0f;
  // The end depends on the direction: a show still at 0 after a zero delta must not finish.
  if ((state_ == State::Showing && progress_ >= 1.0f) || (state_ == State::Hiding && progress_ <= 0.0f)) {
    Finish();
  } else {
    Apply();
  }
}

void UIContainer::Apply() {
  CanvasGroup& group = Group();
  group.SetAlpha(progress_);
  // Half-hidden panels must not catch a tap meant for what is behind them.
  group.SetBlocksRaycasts(state_ != State::Hiding && state_ != State::Hidden);
  // With startScale 0.8 and progress 0.5 this gives 0.9. Authored x and y scales are overwritten;
  // z is kept.
  const float scale = startScale_ + (1.0f - startScale_) * progress_;
  Vector3 local = transform().localScale();
  transform().SetLocalScale({scale, scale, local.z});
}

void UIContainer::Finish() {
  const bool shown = state_ == State::Showing;
  // Settled before Apply, which derives raycast blocking from the state, and before the events, so
  // a listener can call Show or Hide again.
  state_ = shown ? State::Visible : State::Hidden;
  Apply();
  if (shown) {
    onShowFinished_.Invoke();
  } else {
    gameObject().SetActive(false);
    onHideFinished_.Invoke();
  }
}

void UIContainer::Deserialize(const FieldReader& fields) {
  float seconds = duration_;
  fields.Read("duration", seconds);
  SetDuration(seconds);
  fields.Read("startScale", startScale_);
  fields.Read("startHidden", startHidden_);
  fields.Read("onShowStarted", onShowStarted_.wired());
  fields.Read("onShowFinished", onShowFinished_.wired());
  fields.Read("onHideStarted", onHideStarted_.wired());
  fields.Read("onHideFinished", onHideFinished_.wired());
}

}  // namespace Engine
