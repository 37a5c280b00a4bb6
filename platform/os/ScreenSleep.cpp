/*
 * Keeps the setting and the applier in function statics, so a setting chosen before an applier
 * exists is handed over once one is installed.
 */
#include "platform/os/ScreenSleep.hpp"

#include <utility>

namespace Engine {
namespace {

SleepTimeout& Current() {
  static SleepTimeout timeout = SleepTimeout::SystemSetting;
  return timeout;
}

ScreenSleep::Applier& Installed() {
  static ScreenSleep::Applier applier;
  return applier;
}

}  // namespace

SleepTimeout ScreenSleep::Get() { return Current(); }

void ScreenSleep::Set(SleepTimeout timeout) {
  // Stored first, so an applier that calls Get sees the new value.
  Current() = timeout;
  if (Installed()) Installed()(timeout);
}

void ScreenSleep::SetApplier(Applier applier) {
  Installed() = std::move(applier);
  if (Installed()) Installed()(Current());
}

}  // namespace Engine
