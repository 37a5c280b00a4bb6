/*
 * Disposal raises the shutdown event, and does nothing when nobody subscribed.
 */
#include "persistence/time/timers/TimerListener.hpp"

namespace BrannicGames {

void TimerListener::Dispose() {
  if (OnShutdown.HasSubscribers()) OnShutdown.Invoke();
}

}  // namespace BrannicGames
