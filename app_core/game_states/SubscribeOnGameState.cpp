#include "app_core/game_states/SubscribeOnGameState.hpp"

#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel {

// Stands for the group in the state's runner. The runner refers to its feedbacks without owning
// them; this stand-in lives as long as the component and reads the group through a handle, so a
// group destroyed first is simply skipped.
class SubscribeOnGameState::GroupInState : public FeedbackSystem::IFeedback {
 public:
  explicit GroupInState(Engine::Ref<FeedbackSystem::FeedbackGroup> group)
      : group_(std::move(group)), id_(group_->Id()), priority_(group_->Priority()) {}

  std::string Id() const override { return id_; }
  // Fixed when it joins, so that leaving finds it under the same priority.
  int32_t Priority() const override { return priority_; }
  bool AutoUnsubscribe() const override { return group_ ? group_->AutoUnsubscribe() : true; }
  Engine::Task<void> Run() override { return group_ ? group_->Run() : Engine::Tasks::CompletedTask(); }

 private:
  Engine::Ref<FeedbackSystem::FeedbackGroup> group_;
  std::string id_;
  int32_t priority_;
};

SubscribeOnGameState::SubscribeOnGameState() = default;

SubscribeOnGameState::~SubscribeOnGameState() { Unsubscribe(); }

void SubscribeOnGameState::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("stateName", stateName);
  fields.Read("on", on);
  fields.Read("feedback", feedback);
}

void SubscribeOnGameState::Awake() { SubscribeWhenServicesAreReady(Engine::Ref<SubscribeOnGameState>(this)).Forget(); }

void SubscribeOnGameState::OnDestroy() { Unsubscribe(); }

Engine::Task<void> SubscribeOnGameState::SubscribeWhenServicesAreReady(Engine::OwnerRef<SubscribeOnGameState> self) {
  co_await ServiceLocator::GameServices::InitializationTask();
  auto service = ServiceLocator::GameServices::GetService<GameStatesService<GameStateNames>>();
  if (!service) throw std::logic_error("SubscribeOnGameState: no game-state service is registered");
  if (!self->feedback) throw std::logic_error("SubscribeOnGameState: '" + self->name() + "' has no feedback group");

  std::shared_ptr<IGameState> state;
  if (!service->TryGetGameState(self->stateName, state)) {
    // The service's own subscribe fails the same way for a state it does not have.
    throw std::out_of_range("SubscribeOnGameState: no state is registered for " + Engine::EnumToString(self->stateName));
  }
  auto subscription = std::make_unique<GroupInState>(self->feedback);
  if (self->on == On::Exit) {
    service->SubscribeFeedbackToStateOnExit(*subscription, self->stateName);
  } else {
    service->SubscribeFeedbackToStateOnEnter(*subscription, self->stateName);
  }
  self->subscription_ = std::move(subscription);
  self->state_ = std::move(state);
}

void SubscribeOnGameState::Unsubscribe() {
  if (!subscription_ || !state_) return;
  if (on == On::Exit) {
    state_->UnsubscribeFeedbackOnExit(*subscription_);
  } else {
    state_->UnsubscribeFeedbackOnEnter(*subscription_);
  }
  state_.reset();
  subscription_.reset();
}

}  // namespace Vantorel
