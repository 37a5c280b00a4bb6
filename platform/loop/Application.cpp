/*
 * Answers questions about the running application from three sources: the calling thread's current
 * frame loop for quitting, AppInfo for names, and process-wide statics for the rest. Since the
 * loop is looked up per thread, a thread without one gets the fallback answers.
 */
#include "platform/loop/Application.hpp"

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "platform/log/Log.hpp"
#include "platform/loop/AppInfo.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/os/UrlOpener.hpp"
#include "platform/text/UrlForLog.hpp"

namespace Engine {
namespace {
// -1: the build's own answer; 0 or 1: what a test asked for.
std::atomic<int>& DebugBuildOverride() {
  static std::atomic<int> value{-1};
  return value;
}

std::mutex& PlatformMutex() {
  static std::mutex mutex;
  return mutex;
}
std::optional<std::string>& PlatformOverride() {
  static std::optional<std::string> name;
  return name;
}

std::string& AbsoluteUrl() {
  static std::string url;
  return url;
}
}  // namespace

// Only records a request on the loop; without a loop the call does nothing.
void Application::Quit() {
  if (auto* loop = FrameLoop::Current()) loop->RequestQuit();
}

bool Application::isPlaying() {
  auto* loop = FrameLoop::Current();
  // A quit request alone does not end playing: this turns false once the loop has sent its
  // quitting notification.
  return loop && !loop->HasQuit();
}

CancellationToken Application::QuitToken() {
  if (auto* loop = FrameLoop::Current()) return loop->QuitToken();
  return {};
}

Event<>& Application::OnQuitting() {
  if (auto* loop = FrameLoop::Current()) return loop->OnQuitting();
  // Lets callers subscribe without a loop; nothing here raises this event, and its handlers do not
  // move to a loop made later.
  static Event<> none;
  return none;
}

std::string Application::version() { return AppInfo::Current().version; }
std::string Application::productName() { return AppInfo::Current().productName; }
std::string Application::companyName() { return AppInfo::Current().companyName; }
std::string Application::identifier() { return AppInfo::Current().identifier; }

bool Application::isDebugBuild() {
  // A forced answer wins over NDEBUG: 1 gives true, 0 gives false, and -1 falls through to the
  // build's own.
  if (const int forced = DebugBuildOverride().load(); forced >= 0) return forced == 1;
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

void Application::OverrideDebugBuildForTests(std::optional<bool> debugBuild) {
  DebugBuildOverride().store(debugBuild ? (*debugBuild ? 1 : 0) : -1);
}

std::string Application::platform() {
  // The name is copied out under the lock, so a concurrent override cannot change it mid-read.
  std::lock_guard lock(PlatformMutex());
  return PlatformOverride().value_or("LinuxPlayer");
}

void Application::OverridePlatformForTests(std::optional<std::string> platformName) {
  std::lock_guard lock(PlatformMutex());
  PlatformOverride() = std::move(platformName);
}
std::string Application::absoluteURL() { return AbsoluteUrl(); }
void Application::SetAbsoluteURL(std::string url) { AbsoluteUrl() = std::move(url); }

Event<const std::string&>& Application::OnDeepLinkActivated() {
  static Event<const std::string&> event;
  return event;
}

bool Application::OpenURL(const std::string& url) {
  // Logged before the attempt, so the line appears even when no handler starts.
  Log::Info("Open URL: " + UrlForLog(url));
  return UrlOpener::System().Open(url);
}

std::string Application::systemLanguage() { return "English"; }

Event<bool>& Application::focusChanged() {
  static Event<bool> event;
  return event;
}

void Application::NotifyFocusChanged(bool hasFocus) { focusChanged().Invoke(hasFocus); }

}  // namespace Engine
