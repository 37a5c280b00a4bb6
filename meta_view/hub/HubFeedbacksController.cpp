/*
 * Turns what happens while the last run's rewards are given into a queue of feedbacks, then plays
 * it. StartSteps waits for the services, subscribes to level-ups and grants, lets the stage
 * service give the rewards, and only then starts the runner. The handlers add their popups to the
 * list and the runner together. Priorities, not the order of adding, decide the sequence.
 */
#include "meta_view/hub/HubFeedbacksController.hpp"

#include "app_core/feedbacks/ActionFeedback.hpp"
#include "app_core/feedbacks/Feedback.hpp"
#include "app_core/feedbacks/ManualEventFeedback.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "economy/player_level/IPlayerLevelService.hpp"
#include "meta_view/hub/HubSubScreenNames.hpp"
#include "meta_view/rewards/GenericRewardsPopupView.hpp"
#include "meta_view/rewards/PlayerLevelUpPopupView.hpp"
#include "platform/async/Async.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "stages/progression/SagaMapFeedbackHelper.hpp"

namespace Vantorel::View::HUB {

using FeedbackSystem::ActionFeedback;
using FeedbackSystem::ManualEventFeedback;
using Mvp::PlayerLevel::IPlayerLevelService;
using ServiceLocator::GameServices;

void HubFeedbacksController::Start() { StartSteps(this).Forget(); }

Engine::Task<void> HubFeedbacksController::StartSteps(Engine::OwnerRef<HubFeedbacksController> self) {
  Engine::Task<bool> started = GameServices::InitializationTask();
  co_await started;
  // Subscribed before the giving below, or the grants and level-ups it causes would add no popup.
  self->SetupReturnFromGameplayFeedbacks();
  // The last run's rewards are given first: each counts as given only once it is saved, which
  // takes a frame or more, and the feedbacks run with the popups they add.
  Engine::Task<void> giving = Engine::Tasks::CompletedTask();
  if (auto stage = GameServices::GetService<IStageService>()) giving = stage->TryGivePreviousRunStageRewards();
  co_await giving;
  self->RunReturnFromGameplayFeedbacks();
}

void HubFeedbacksController::SetupReturnFromGameplayFeedbacks() {
  if (auto playerLevel = GameServices::GetService<IPlayerLevelService>()) {
    levelUpSubscription_ = playerLevel->OnLevelUp().Add([this] { HandleOnPlayerLevelUp(); });
  }
  if (auto rewards = GameServices::GetService<IRewardsService>()) {
    rewardsSubscription_ = rewards->OnRewardsGiven().Add(
        [this](const RewardList& given, bool suppressFeedbacks) { HandleOnRewardsGiven(given, suppressFeedbacks); });
  }
}

void HubFeedbacksController::RunReturnFromGameplayFeedbacks() {
  // Its priority of 300 puts it after the rewards popup (100, closed at 101) and the level-up
  // popup (200, closed at 201).
  if (SagaMapFeedbackHelper::GetPendingFeedback()) Add(GetGoToHubScreenFeedback(GoToHubScreenPriority));
  RunKeepingFeedbacks(onReturnFromGameplayFeedbackRunner_.RunFeedbacks(), feedbacks_).Forget();
}

// The coroutine keeps its own copy of the shared pointer, so the list outlives the controller if
// the hub goes in mid-run. Taken by reference, it would not.
Engine::Task<void> HubFeedbacksController::RunKeepingFeedbacks(Engine::Task<void> run,
                                                               std::shared_ptr<FeedbackList> feedbacks) {
  co_await run;
  feedbacks.reset();
}

void HubFeedbacksController::OnDestroy() {
  auto playerLevel = GameServices::GetService<IPlayerLevelService>();
  // The subscription is empty if the controller goes before StartSteps has subscribed, so there is
  // nothing to remove then.
  if (playerLevel && levelUpSubscription_) playerLevel->OnLevelUp().Remove(*levelUpSubscription_);
  auto rewards = GameServices::GetService<IRewardsService>();
  if (rewards && rewardsSubscription_) rewards->OnRewardsGiven().Remove(*rewardsSubscription_);
  levelUpSubscription_.reset();
  rewardsSubscription_.reset();
}

void HubFeedbacksController::HandleOnRewardsGiven(const RewardList& rewards, bool suppressFeedbacks) {
  if (suppressFeedbacks) return;
  // The rewards are captured by value, because the popup opens later, when the handler's reference
  // may no longer be valid.
  AddPopupFeedbacks(RewardsPopupPriority, [rewards](std::function<void()> onClose) {
    GenericRewards::GenericRewardsPopupView::Open(rewards, std::move(onClose));
  });
}

void HubFeedbacksController::HandleOnPlayerLevelUp() {
  AddPopupFeedbacks(LevelUpPopupPriority,
                    [](std::function<void()> onClose) { PlayerLevelUpPopupView::Open(std::move(onClose)); });
}

void HubFeedbacksController::AddPopupFeedbacks(int32_t priority, const std::function<void(std::function<void()>)>& open) {
  // Opening a popup does not wait for it, so a second feedback holds the queue. For a level-up the
  // popup opens at 200 and the wait sits at 201, released by Continue when it closes.
  auto waitForClose = std::make_shared<ManualEventFeedback>(priority + 1);
  auto openPopup = std::make_shared<ActionFeedback>([open, waitForClose] { open([waitForClose] { waitForClose->Continue(); }); },
                                                    priority);
  Add(openPopup);
  Add(waitForClose);
}

void HubFeedbacksController::Add(std::shared_ptr<FeedbackSystem::IFeedback> feedback) {
  // Taken before the move empties the pointer. The list owns the object through a shared pointer,
  // so the reference stays good when the vector grows.
  FeedbackSystem::IFeedback& added = *feedback;
  feedbacks_->push_back(std::move(feedback));
  onReturnFromGameplayFeedbackRunner_.Subscribe(added);
}

namespace {

// The screen that brought the player back may still be switching to the panel it asked for;
// the hub's own panel comes after that, or the new chapter would be hidden again at once.
Engine::Task<void> GoToHubScreenAfterTransitions() {
  using ScreenFlowExtensions::SceneLoaderScreenFlow;
  Engine::Task<void> settled = Engine::Async::WaitWhile([] { return SceneLoaderScreenFlow::IsScreenTransitioning(); });
  co_await settled;
  Engine::Task<void> frame = Engine::Async::NextFrame();
  co_await frame;
  Engine::Task<void> opened = SceneLoaderScreenFlow::OpenScreen(HubSubScreenNames::Hub, false);
  co_await opened;
}

}  // namespace

std::shared_ptr<FeedbackSystem::IFeedback> HubFeedbacksController::GetGoToHubScreenFeedback(int32_t priority) {
  // Passes the function itself, not a started task, so the wait for transitions does not begin
  // while the feedback is being made.
  return std::make_shared<FeedbackSystem::Feedback>(&GoToHubScreenAfterTransitions, "", priority, false);
}

}  // namespace Vantorel::View::HUB
