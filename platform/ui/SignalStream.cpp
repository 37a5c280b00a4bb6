/*
 * Copies the three texts into one signal and raises it on a single process-wide event, created on
 * first use.
 */
#include "platform/ui/SignalStream.hpp"

namespace Engine {

Event<const UISignal&>& SignalStream::OnSignal() {
  static Event<const UISignal&> signal;
  return signal;
}

void SignalStream::Send(std::string_view category, std::string_view name, std::string_view text) {
  OnSignal().Invoke(UISignal{std::string(category), std::string(name), std::string(text)});
}

}  // namespace Engine
