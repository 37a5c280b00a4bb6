#pragma once

#include <cstdint>
#include <string>

#include "platform/async/Task.hpp"

namespace FeedbackSystem {

// An awaitable piece of presentation that game logic waits for through a feedback runner.
class IFeedback {
 public:
  virtual ~IFeedback() = default;

  virtual std::string Id() const = 0;
  // Lower values run first; read afresh at every subscribe and unsubscribe.
  virtual int32_t Priority() const = 0;
  // When true, the runner drops the feedback once the level in which it was due has run.
  virtual bool AutoUnsubscribe() const = 0;
  virtual Engine::Task<void> Run() = 0;
};

}  // namespace FeedbackSystem
