#include "battle_view/units/BoardUnitView.hpp"

#include <exception>
#include <optional>
#include <string>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/UnitCardConfig.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/BoardUnitEffectsController.hpp"
#include "battle_view/units/BoardUnitEventEmitter.hpp"
#include "battle_view/units/BoardUnitSkeleton.hpp"
#include "battle_view/units/IUnitsViewService.hpp"
#include "platform/async/Async.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Time.hpp"

namespace Vantorel::View::Units {
namespace {

using ServiceLocator::GameServices;
using Core::Units::UnitStates;

std::shared_ptr<IUnitsViewService> RequireUnitsViewService() {
  auto service = GameServices::GetService<IUnitsViewService>();
  if (!service) throw std::logic_error("No IUnitsViewService is registered");
  return service;
}

}  // namespace

BoardUnitView::BoardUnitView() = default;
BoardUnitView::~BoardUnitView() = default;

void BoardUnitView::Awake() {
  auto* unit = GetComponentInParent<Core::Units::BoardUnit>(true);
  if (!unit) {
    Engine::Log::Error("BoardUnitView on '" + name() + "' found no BoardUnit on its object or its parents");
    return;
  }
  boardUnit_ = Engine::Ref<Core::Units::BoardUnit>(unit);
  AwaitConfiguration(Engine::Ref<BoardUnitView>(this), unit->ConfigSetupCompleteTask()).Forget();
}

Engine::Task<void> BoardUnitView::AwaitConfiguration(Engine::OwnerRef<BoardUnitView> self, Engine::Task<bool> configured) {
  // Resumes synchronously inside the unit's set-up, before the unit runs its view-set-up
  // runner, so the feedback below is subscribed in time.
  co_await configured;
  self->Setup();
}

void BoardUnitView::Setup() {
  if (setupDone_ || !boardUnit_.Get()) return;
  setupDone_ = true;
  // A battle run without the presentation (simulations, the battle's own tests) has no units
  // view service: its units then neither wait for a look nor get one.
  if (!GameServices::GetService<IUnitsViewService>()) {
    static bool warned = false;
    if (!warned) Engine::Log::Warning("No IUnitsViewService is registered: board units are shown without their views");
    warned = true;
    return;
  }
  Core::Units::BoardUnit& unit = *boardUnit_.Get();
  viewSetupFeedback_ = std::make_unique<::FeedbackSystem::ManualEventFeedback>(0);
  unit.ViewSetupFeedbackRunner.Subscribe(*viewSetupFeedback_);
  unit.OnStateChange.Add(this, &BoardUnitView::OnStateChange);
  SetupSteps(Engine::Ref<BoardUnitView>(this)).Forget();
}

Engine::Task<void> BoardUnitView::SetupSteps(Engine::OwnerRef<BoardUnitView> self) {
  BoardUnitView* view = self.Get();
  Core::Units::BoardUnit& unit = *view->boardUnit_.Get();
  const std::string cardId = unit.UnitCardConfig()->ID();
  const int tier = unit.Tier().ZeroBasedValue();
  const int64_t startFrame = Engine::Time::frameCount();
  // Not awaited: the unit may fight without its emitter's events. A failure is logged as an
  // unhandled error by the task itself.
  SetupEventsEmitter(self, cardId).Forget();
  auto skeleton = SetupSkeleton(self, cardId, tier);
  std::optional<std::string> failure;
  try {
    co_await skeleton;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  view = self.Get();
  if (failure) {
    Engine::Log::Error("BoardUnitView of '" + view->gameObject().name() + "' could not make the skeleton of card '" + cardId +
                       "', the unit goes on without visuals: " + *failure);
  }
  // The unit starts its view-set-up runner only after this set-up has begun; a skeleton step
  // that ended at once (a card without metadata fails so) must not continue the feedback before
  // it runs, or the continue would be lost and the unit held for ever.
  if (Engine::Time::frameCount() == startFrame) {
    auto nextFrame = Engine::Async::NextFrame();
    co_await nextFrame;
    view = self.Get();
  }
  view->viewSetupFeedback_->Continue();
}

Engine::Task<void> BoardUnitView::SetupEventsEmitter(Engine::OwnerRef<BoardUnitView> self, std::string unitCardId) {
  auto service = RequireUnitsViewService();
  auto making = service->InstantiateBoardUnitEventEmitterAsync(unitCardId, &self.Get()->transform());
  BoardUnitEventEmitter* emitter = co_await making;
  BoardUnitView* view = self.Get();
  if (!view->boardUnit_.Get()) co_return;
  Core::Units::BoardUnit& unit = *view->boardUnit_.Get();
  emitter->Setup(unit, unit.EffectsController());
}

Engine::Task<void> BoardUnitView::SetupSkeleton(Engine::OwnerRef<BoardUnitView> self, std::string unitCardId, int tier) {
  auto service = RequireUnitsViewService();
  auto making = service->InstantiateBoardUnitSkeletonAsync(unitCardId, &self.Get()->transform());
  BoardUnitSkeleton* skeleton = co_await making;
  BoardUnitView* view = self.Get();
  if (!view->boardUnit_.Get()) co_return;
  Engine::SkeletonAnimation* animated = skeleton->AnimatedSkeleton();
  if (!animated || !animated->skeleton()) {
    throw std::logic_error("the skeleton template of card '" + unitCardId + "' has no animated skeleton with its data");
  }
  view->skeletonAnimator_ = std::make_unique<BoardUnitSkeletonAnimator>(*view->boardUnit_.Get(), *animated);
  view->skeletonAnimator_->SetSkinByTier(tier);
}

void BoardUnitView::OnStateChange(UnitStates newState) {
  if (!skeletonAnimator_) return;
  using Animator = BoardUnitSkeletonAnimator;
  switch (newState) {
    case UnitStates::Idle: skeletonAnimator_->PlayLoopAnimation(Animator::IdleAnimation); break;
    case UnitStates::Walk: skeletonAnimator_->PlayLoopAnimation(Animator::WalkAnimation); break;
    case UnitStates::Attack: skeletonAnimator_->PlayAttackSequence(); break;
    case UnitStates::Victory: skeletonAnimator_->PlayLoopAnimation(Animator::VictoryAnimation); break;
    case UnitStates::Defeat: skeletonAnimator_->PlayOneShotAnimation(Animator::DeathAnimation); break;
    case UnitStates::Merge: skeletonAnimator_->PlayLoopAnimation(Animator::MergeAnimation); break;
    case UnitStates::Stun: skeletonAnimator_->PlayLoopAnimation(Animator::StunAnimation); break;
    case UnitStates::Skill: skeletonAnimator_->PlaySkillSequence(); break;
  }
}

void BoardUnitView::OnDestroy() {
  if (auto* unit = boardUnit_.Get()) {
    unit->OnStateChange.Remove(this, &BoardUnitView::OnStateChange);
    if (viewSetupFeedback_) unit->ViewSetupFeedbackRunner.Unsubscribe(*viewSetupFeedback_);
  }
  skeletonAnimator_.reset();
}

}  // namespace Vantorel::View::Units
