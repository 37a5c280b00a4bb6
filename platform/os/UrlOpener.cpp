/*
 * Launches the URL handler when a display variable is set, and lets a static pointer stand in for
 * the shared opener.
 */
#include "platform/os/UrlOpener.hpp"

#include "platform/os/DesktopDisplay.hpp"
#include "platform/os/SystemEnvironment.hpp"

namespace Engine {

UrlOpener::UrlOpener(const IEnvironment& environment, IProcessLauncher& launcher)
    : environment_(environment), launcher_(launcher) {}

bool UrlOpener::Open(const std::string& url) {
  if (!HasDesktopDisplay(environment_)) return false;
  return launcher_.Launch(HandlerProgram, {url}).has_value();
}

namespace {
// Returns the pointer by reference, so the same slot can be read and assigned.
UrlOpener*& SystemOverride() {
  static UrlOpener* opener = nullptr;
  return opener;
}
}  // namespace

UrlOpener& UrlOpener::System() {
  // Built on the first call, even while an override is set.
  static UrlOpener opener(SystemEnvironment::Instance(), SystemProcessLauncherInstance());
  return SystemOverride() ? *SystemOverride() : opener;
}

void UrlOpener::OverrideSystemForTests(UrlOpener* opener) { SystemOverride() = opener; }

}  // namespace Engine
