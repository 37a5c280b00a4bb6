#pragma once

#include "platform/async/CancellationToken.hpp"
#include "platform/async/MainThreadQueue.hpp"

namespace Vantorel {

// The application's quit token, cancelled once when the application quits, and the main thread's
// queue for work handed over from other threads. Loops that live as long as the application test
// the quit token before each pass.
class ThreadingUtility {
 public:
  // Safe from any thread.
  static Engine::CancellationToken QuitToken();
  static void SetQuitToken(Engine::CancellationToken token);

  // The main thread's queue, or null before MainThreadInitialize.
  static Engine::MainThreadQueue* MainThreadContext();
  static void SetMainThreadContext(Engine::MainThreadQueue* context);

  // Called once on the main thread when the application loads, with its frame loop running:
  // keeps the loop's main-thread queue and cancels the quit token when the application quits.
  static void MainThreadInitialize();
};

}  // namespace Vantorel
