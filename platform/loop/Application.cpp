#include "platform/loop/Application.hpp"

#include "platform/core/AppInfo.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/os/UrlOpener.hpp"

namespace Engine {
namespace {
std::string& AbsoluteUrl() {
  static std::string url;
  return url;
}
}  // namespace

void Application::Quit() {
  if (auto* loop = FrameLoop::Current()) loop->RequestQuit();
}

bool Application::isPlaying() {
  auto* loop = FrameLoop::Current();
  return loop && !loop->HasQuit();
}

CancellationToken Application::QuitToken() {
  if (auto* loop = FrameLoop::Current()) return loop->QuitToken();
  return {};
}

Event<>& Application::OnQuitting() {
  if (auto* loop = FrameLoop::Current()) return loop->OnQuitting();
  static Event<> none;
  return none;
}

std::string Application::version() { return AppInfo::Current().version; }
std::string Application::productName() { return AppInfo::Current().productName; }
std::string Application::companyName() { return AppInfo::Current().companyName; }
std::string Application::identifier() { return AppInfo::Current().identifier; }

bool Application::isDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

std::string Application::platform() { return "LinuxPlayer"; }
std::string Application::absoluteURL() { return AbsoluteUrl(); }
void Application::SetAbsoluteURL(std::string url) { AbsoluteUrl() = std::move(url); }

Event<const std::string&>& Application::OnDeepLinkActivated() {
  static Event<const std::string&> event;
  return event;
}

void Application::OpenURL(const std::string& url) {
  Log::Info("Open URL: " + url);
  UrlOpener::System().Open(url);
}

std::string Application::systemLanguage() { return "English"; }

}  // namespace Engine
