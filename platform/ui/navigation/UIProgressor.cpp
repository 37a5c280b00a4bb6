/*
 * Drives a progress indicator's image fill, at once or gradually, and lets loads reach indicators
 * by id. SetProgressAt or PlayToProgress chooses the value, Update advances a running move, and
 * each change of the value ends in Apply, which writes it to the image. FindProgressors wraps the
 * matches in weak handles that forward to those two methods.
 */
#include "platform/ui/navigation/UIProgressor.hpp"

#include <algorithm>

#include "platform/content/FieldReader.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/loop/Time.hpp"

namespace Engine::UINavigation {

namespace {

// What a load holds: a weak handle, since the indicator lives in a scene the load does not own.
class ProgressorHandle final : public IProgressor {
 public:
  explicit ProgressorHandle(UIProgressor* progressor) : progressor_(progressor) {}
  void SetProgressAt(float value) override {
    if (UIProgressor* progressor = progressor_.Get()) progressor->SetProgressAt(value);
  }
  void PlayToProgress(float value) override {
    if (UIProgressor* progressor = progressor_.Get()) progressor->PlayToProgress(value);
  }

 private:
  Ref<UIProgressor> progressor_;
};

}  // namespace

void UIProgressor::Deserialize(const FieldReader& fields) {
  fields.Read("Id", id_);
  fields.Read("fill", fill_);
  fields.Read("duration", duration_);
  duration_ = std::max(duration_, 0.0f);
}

void UIProgressor::SetProgressAt(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  // Ends a running move, which would otherwise overwrite this value on the next Update.
  playing_ = false;
  Apply();
}

void UIProgressor::PlayToProgress(float value) {
  // Update divides by the duration, so a zero one never starts a move and jumps straight to the
  // value.
  if (duration_ <= 0.0f) {
    SetProgressAt(value);
    return;
  }
  from_ = value_;
  target_ = std::clamp(value, 0.0f, 1.0f);
  elapsed_ = 0.0f;
  playing_ = true;
}

void UIProgressor::Update() {
  if (!playing_) return;
  elapsed_ += Time::unscaledDeltaTime();
  const float fraction = std::min(elapsed_ / duration_, 1.0f);
  // Linear from the start value: going from 0.2 to 0.6 with a duration of 0.1, 0.05 seconds in
  // gives a fraction of 0.5 and a value of 0.4.
  value_ = from_ + (target_ - from_) * fraction;
  if (fraction >= 1.0f) playing_ = false;
  Apply();
}

void UIProgressor::Apply() {
  if (Image* fill = fill_.Get()) fill->SetFillAmount(value_);
}

std::vector<std::shared_ptr<IProgressor>> UIProgressor::FindProgressors(const UIViewId& id) {
  std::vector<std::shared_ptr<IProgressor>> found;
  SceneManager* scenes = SceneManager::Current();
  if (!scenes) return found;
  for (UIProgressor* progressor : scenes->FindObjectsOfType<UIProgressor>(true)) {
    if (progressor->id() == id) found.push_back(std::make_shared<ProgressorHandle>(progressor));
  }
  return found;
}

}  // namespace Engine::UINavigation
