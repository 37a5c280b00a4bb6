#pragma once

#include <memory>
#include <string>

#include "app_core/feedbacks/ManualEventFeedback.hpp"
#include "battle/units/UnitStates.hpp"
#include "battle_view/units/BoardUnitSkeletonAnimator.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel::Core::Units {
class BoardUnit;
}

namespace Vantorel::View::Units {

// The look of one board unit: once the unit's configuration is set it makes the card's
// skeleton and event emitter under its own object, drives the skeleton through a
// BoardUnitSkeletonAnimator and turns each state of the unit into an animation. The battle
// waits on the unit's view set-up until the skeleton exists.
//
// When the skeleton cannot be made (no view metadata for the card, a broken template) the view
// logs the error and still releases the set-up: the unit then fights without visuals rather
// than never leaving its set-up.
//
// The unit is the BoardUnit on this object or a parent, found when the view wakes; the view
// waits for the unit's configuration itself (it is not one of the overhead canvas's parts).
//
//   {"$type": "BoardUnitView"}
class BoardUnitView final : public Engine::Behaviour {
 public:
  BoardUnitView();
  ~BoardUnitView() override;

  Core::Units::BoardUnit* boardUnit() const { return boardUnit_.Get(); }
  // Null until the skeleton exists.
  BoardUnitSkeletonAnimator* skeletonAnimator() const { return skeletonAnimator_.get(); }

  // Runs once, when the unit's configuration is complete.
  void Setup();
  void OnStateChange(Core::Units::UnitStates newState);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Engine::Task<void> AwaitConfiguration(Engine::OwnerRef<BoardUnitView> self, Engine::Task<bool> configured);
  static Engine::Task<void> SetupSteps(Engine::OwnerRef<BoardUnitView> self);
  static Engine::Task<void> SetupEventsEmitter(Engine::OwnerRef<BoardUnitView> self, std::string unitCardId);
  static Engine::Task<void> SetupSkeleton(Engine::OwnerRef<BoardUnitView> self, std::string unitCardId, int tier);

  Engine::Ref<Core::Units::BoardUnit> boardUnit_;
  std::unique_ptr<::FeedbackSystem::ManualEventFeedback> viewSetupFeedback_;
  std::unique_ptr<BoardUnitSkeletonAnimator> skeletonAnimator_;
  bool setupDone_ = false;
};

}  // namespace Vantorel::View::Units
