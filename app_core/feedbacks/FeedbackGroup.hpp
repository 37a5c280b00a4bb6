#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app_core/feedbacks/FeedbackRunner.hpp"
#include "app_core/feedbacks/IFeedback.hpp"
#include "app_core/feedbacks/IFeedbackGroup.hpp"
#include "platform/core/Behaviour.hpp"

namespace FeedbackSystem {

// A scene component that is itself a feedback: running it runs the feedbacks that joined it,
// through a runner of its own. Whoever owns it subscribes it to another runner (a game state's,
// say); by default it is marked to run once there. When the group is destroyed, its feedbacks
// leave it at once, also a run of it in progress: they can no longer find the group to leave it
// themselves, and may go with it.
class FeedbackGroup : public Engine::Behaviour, public IFeedbackGroup, public IFeedback {
 public:
  FeedbackGroup();
  ~FeedbackGroup() override;

  void Subscribe(IFeedback& feedback) override;
  void Unsubscribe(IFeedback& feedback) override;

  std::string Id() const override { return std::to_string(GetInstanceID()); }
  int32_t Priority() const override { return priority; }
  bool AutoUnsubscribe() const override { return autoUnsubscribe; }
  Engine::Task<void> Run() override;

  void Deserialize(const Engine::FieldReader& fields) override;

  int32_t priority = 0;
  bool autoUnsubscribe = true;

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<FeedbackRunner> feedbackRunner;
};

}  // namespace FeedbackSystem
