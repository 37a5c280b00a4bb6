#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app_core/feedbacks/FeedbackRunner.hpp"
#include "app_core/feedbacks/IFeedback.hpp"
#include "economy/rewards/IRewardsService.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel::View::HUB {

// On the way back from a battle: grants the last run's stage rewards, then shows, one after
// another, the rewards popup, the level-up popup and, when a chapter was completed, the hub's
// own panel, whose saga map plays the new chapter. It sits on an object that is active when
// the hub scene is made.
//   {"$type": "HubFeedbacksController"}
class HubFeedbacksController : public Engine::Behaviour {
 public:
  static constexpr int32_t RewardsPopupPriority = 100;
  static constexpr int32_t LevelUpPopupPriority = 200;
  static constexpr int32_t GoToHubScreenPriority = 300;

 protected:
  void Start() override;
  // The hub scene is made again after every battle: a later level-up or grant must not reach a
  // controller that is gone.
  void OnDestroy() override;

 private:
  using FeedbackList = std::vector<std::shared_ptr<FeedbackSystem::IFeedback>>;

  static Engine::Task<void> StartSteps(Engine::OwnerRef<HubFeedbacksController> self);
  static Engine::Task<void> RunKeepingFeedbacks(Engine::Task<void> run, std::shared_ptr<FeedbackList> feedbacks);
  void SetupReturnFromGameplayFeedbacks();
  void RunReturnFromGameplayFeedbacks();
  void HandleOnPlayerLevelUp();
  void HandleOnRewardsGiven(const RewardList& rewards, bool suppressFeedbacks);
  // A popup opened at one priority and waited for at the next, until its close callback.
  void AddPopupFeedbacks(int32_t priority, const std::function<void(std::function<void()>)>& open);
  void Add(std::shared_ptr<FeedbackSystem::IFeedback> feedback);
  std::shared_ptr<FeedbackSystem::IFeedback> GetGoToHubScreenFeedback(int32_t priority);

  FeedbackSystem::FeedbackRunner onReturnFromGameplayFeedbackRunner_;
  // Kept alive by a run in progress too, so the runner never reaches a freed feedback.
  std::shared_ptr<FeedbackList> feedbacks_ = std::make_shared<FeedbackList>();
  std::optional<Engine::Subscription> levelUpSubscription_;
  std::optional<Engine::Subscription> rewardsSubscription_;
};

}  // namespace Vantorel::View::HUB
