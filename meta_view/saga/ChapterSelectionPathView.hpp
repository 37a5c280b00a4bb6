#pragma once

#include <vector>

#include "platform/core/OwnedRoutine.hpp"
#include "platform/ui/Toggle.hpp"
#include "presentation/views/common/View.hpp"

namespace Vantorel {

// The path drawn between two saga-map slots, as a row of segments (toggles) that the authored
// sequences switch on one after another or all at once.
//   {"$type": "ChapterSelectionPathView", "pathToggles": [{"$id": 4}, {"$id": 5}],
//    "animationDurationInSeconds": 2}
class ChapterSelectionPathView : public View::Common::View<> {
 public:
  // Turns the segments on in order, spreading the duration over them; runs by itself.
  void AnimatePath();
  void SetPath(bool enabled);
  // The wait after each segment, in milliseconds of scaled game time (halves round to even).
  int StepMilliseconds() const;

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void UpdateViewInternal() override {}

 private:
  static Engine::Task<void> AnimateSteps(Engine::OwnerRef<ChapterSelectionPathView> self);

  std::vector<Engine::Ref<Engine::Toggle>> pathToggles_;
  float animationDurationInSeconds_ = 2.0f;
};

}  // namespace Vantorel
