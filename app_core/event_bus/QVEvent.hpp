#pragma once

namespace Vantorel {

// The base of every event sent over the event bus.
class QVEvent {
 public:
  virtual ~QVEvent() = default;
};

}  // namespace Vantorel
