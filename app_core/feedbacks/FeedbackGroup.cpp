#include "app_core/feedbacks/FeedbackGroup.hpp"

#include "app_core/feedbacks/FeedbackRunner.hpp"
#include "platform/content/FieldReader.hpp"

namespace FeedbackSystem {

FeedbackGroup::FeedbackGroup() : feedbackRunner(std::make_unique<FeedbackRunner>()) {}

FeedbackGroup::~FeedbackGroup() = default;

void FeedbackGroup::Subscribe(IFeedback& feedback) { feedbackRunner->Subscribe(feedback); }

void FeedbackGroup::Unsubscribe(IFeedback& feedback) { feedbackRunner->Unsubscribe(feedback); }

Engine::Task<void> FeedbackGroup::Run() { return feedbackRunner->RunFeedbacks(); }

void FeedbackGroup::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("priority", priority);
  fields.Read("autoUnsubscribe", autoUnsubscribe);
}

}  // namespace FeedbackSystem
