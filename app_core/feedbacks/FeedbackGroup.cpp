#include "app_core/feedbacks/FeedbackGroup.hpp"

#include "platform/content/FieldReader.hpp"

namespace FeedbackSystem {

FeedbackGroup::FeedbackGroup() : feedbackRunner(std::make_unique<FeedbackRunner>()) {}

FeedbackGroup::~FeedbackGroup() = default;

void FeedbackGroup::Subscribe(IFeedback& feedback) { feedbackRunner->Subscribe(feedback); }

void FeedbackGroup::Unsubscribe(IFeedback& feedback) { feedbackRunner->Unsubscribe(feedback); }

// Its feedbacks see the group as gone from now on (their handles to it read empty), so none of
// them can take itself out; a run still waiting on one of them then starts no more of them.
void FeedbackGroup::OnDestroy() { feedbackRunner->Clear(); }

Engine::Task<void> FeedbackGroup::Run() { return feedbackRunner->RunFeedbacks(); }

void FeedbackGroup::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("priority", priority);
  fields.Read("autoUnsubscribe", autoUnsubscribe);
}

}  // namespace FeedbackSystem
