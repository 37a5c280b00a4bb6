/*
 * Turns the component's lifecycle moments into joins and leaves of its group. Each join adds one
 * more place and each leave gives one back, so a count rather than a flag tells the destructor how
 * many are left.
 */
#include "app_core/feedbacks/FeedbackBehavior.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/log/Log.hpp"

namespace FeedbackSystem {

FeedbackBehavior::~FeedbackBehavior() {
  // The group's runner refers to this component without owning it: take every place back.
  while (joined_ > 0) LeaveGroup();
}

void FeedbackBehavior::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("feedbackGroup", feedbackGroup);
  fields.Read("priority", priority);
  fields.Read("subscribeOn", subscribeOn);
  fields.Read("unsubscribeOn", unsubscribeOn);
}

void FeedbackBehavior::JoinGroup() {
  if (!feedbackGroup) {
    Engine::Log::Error("'" + name() + "': a feedback needs a feedback group to join");
    return;
  }
  // The places counted so far are in the old group, so they are given back there before counting
  // starts for the new one.
  if (joined_ > 0 && joinedGroup_ != feedbackGroup) {
    while (joined_ > 0) LeaveGroup();
  }
  feedbackGroup->Subscribe(*this);
  joinedGroup_ = feedbackGroup;
  ++joined_;
}

void FeedbackBehavior::LeaveGroup() {
  if (joined_ == 0) return;
  --joined_;
  // A group that is gone took its runner with it.
  if (joinedGroup_) joinedGroup_->Unsubscribe(*this);
}

void FeedbackBehavior::Awake() {
  if (subscribeOn == SubscribeOptions::Created) JoinGroup();
}

void FeedbackBehavior::Start() {
  if (subscribeOn == SubscribeOptions::Started) JoinGroup();
}

void FeedbackBehavior::OnEnable() {
  if (subscribeOn == SubscribeOptions::Enabled) JoinGroup();
}

void FeedbackBehavior::OnDisable() {
  if (unsubscribeOn == UnsubscribeOptions::Disable) LeaveGroup();
}

void FeedbackBehavior::OnDestroy() {
  // Gives back one place only: enabled three times with no leave on disable, joined_ falls from 3
  // to 2 here and the destructor takes the other two.
  if (unsubscribeOn == UnsubscribeOptions::Destroy) LeaveGroup();
}

}  // namespace FeedbackSystem
