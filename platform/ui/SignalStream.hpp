#pragma once

#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace Engine {

// One signal of the UI's signal streams: a stream is named by its category and name, and each
// signal may carry a text. Navigation graphs and screens listen; tester actions and views send.
struct UISignal {
  std::string category;
  std::string name;
  std::string text;
};

// The UI's signal streams, one for the whole app (the UI package keeps them globally too).
class SignalStream {
 public:
  SignalStream() = delete;

  static void Send(std::string_view category, std::string_view name, std::string_view text = {});
  // Raised on the sender's thread, in subscription order.
  static Event<const UISignal&>& OnSignal();
};

}  // namespace Engine
