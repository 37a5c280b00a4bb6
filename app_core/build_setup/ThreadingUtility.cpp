/*
 * Keeps one process-wide quit token behind a mutex and one main-thread queue pointer in an atomic.
 * MainThreadInitialize fills in the queue and hooks the quit event, which cancels the source
 * behind the initial token.
 */
#include "app_core/build_setup/ThreadingUtility.hpp"

#include <atomic>
#include <mutex>

#include "platform/loop/Application.hpp"
#include "platform/loop/FrameLoop.hpp"

namespace Vantorel {
namespace {

struct QuitState {
  std::mutex mutex;
  // Made when the type is first used.
  Engine::CancellationTokenSource quitSource;
  // Must stay below quitSource: members are initialised in declaration order, and this one reads
  // the source.
  Engine::CancellationToken token = quitSource.Token();
};

QuitState& State() {
  static QuitState state;
  return state;
}

std::atomic<Engine::MainThreadQueue*>& Context() {
  static std::atomic<Engine::MainThreadQueue*> context{nullptr};
  return context;
}

}  // namespace

Engine::CancellationToken ThreadingUtility::QuitToken() {
  std::lock_guard lock(State().mutex);
  return State().token;
}

// Replaces only the token handed out from now on; quitSource, which quitting cancels, stays as it
// is.
void ThreadingUtility::SetQuitToken(Engine::CancellationToken token) {
  std::lock_guard lock(State().mutex);
  State().token = std::move(token);
}

Engine::MainThreadQueue* ThreadingUtility::MainThreadContext() { return Context().load(); }

void ThreadingUtility::SetMainThreadContext(Engine::MainThreadQueue* context) { Context().store(context); }

void ThreadingUtility::MainThreadInitialize() {
  // Without a current loop the stored pointer is left unchanged.
  if (auto* loop = Engine::FrameLoop::Current()) SetMainThreadContext(&loop->GetMainThreadQueue());
  Engine::Application::OnQuitting().Add([] {
    Engine::CancellationTokenSource source;
    {
      std::lock_guard lock(State().mutex);
      source = State().quitSource;
    }
    // Outside the lock: the token's callbacks may read the quit token again.
    if (!source.IsCancellationRequested()) source.Cancel();
  });
}

}  // namespace Vantorel
