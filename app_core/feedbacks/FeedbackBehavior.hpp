#pragma once

#include <cstdint>
#include <string>

#include "app_core/feedbacks/FeedbackGroup.hpp"
#include "app_core/feedbacks/FeedbackOptions.hpp"
#include "app_core/feedbacks/IFeedback.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"

namespace FeedbackSystem {

// The base of component feedbacks that join a group by themselves: they join when the moment
// named by `subscribeOn` comes (created, started, or each time enabled) and leave when the
// moment named by `unsubscribeOn` comes (each time disabled, or destroyed). With the defaults the
// component is in its group exactly while it is enabled. However the moments are set, a
// component never stays in a group after it is gone.
class FeedbackBehavior : public Engine::Behaviour, public IFeedback {
 public:
  ~FeedbackBehavior() override;

  std::string Id() const override { return std::to_string(GetInstanceID()); }
  int32_t Priority() const override { return priority; }
  bool AutoUnsubscribe() const override { return false; }

  void Deserialize(const Engine::FieldReader& fields) override;

  Engine::Ref<FeedbackGroup> feedbackGroup;
  int32_t priority = 0;
  SubscribeOptions subscribeOn = SubscribeOptions::Enabled;
  UnsubscribeOptions unsubscribeOn = UnsubscribeOptions::Disable;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void JoinGroup();
  void LeaveGroup();

 private:
  // How many times this component stands in its group (enabling again joins again).
  int joined_ = 0;
  Engine::Ref<FeedbackGroup> joinedGroup_;
};

}  // namespace FeedbackSystem
