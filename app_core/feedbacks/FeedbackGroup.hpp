#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app_core/feedbacks/IFeedback.hpp"
#include "app_core/feedbacks/IFeedbackGroup.hpp"
#include "app_core/feedbacks/IFeedbackRunner.hpp"
#include "platform/core/Behaviour.hpp"

namespace FeedbackSystem {

// A scene component that is itself a feedback: running it runs the feedbacks that joined it,
// through a runner of its own. Whoever owns it subscribes it to another runner (a game state's,
// say); by default it is marked to run once there.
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

 private:
  std::unique_ptr<IFeedbackRunner> feedbackRunner;
};

}  // namespace FeedbackSystem
