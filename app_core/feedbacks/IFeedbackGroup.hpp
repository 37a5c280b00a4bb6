#pragma once

#include "app_core/feedbacks/IFeedback.hpp"

namespace FeedbackSystem {

// Something feedbacks can join: a group runs them when it is run itself.
class IFeedbackGroup {
 public:
  virtual ~IFeedbackGroup() = default;

  virtual void Subscribe(IFeedback& feedback) = 0;
  virtual void Unsubscribe(IFeedback& feedback) = 0;
};

}  // namespace FeedbackSystem
