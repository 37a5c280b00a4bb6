#pragma once

#include <string>

#include "platform/os/IEnvironment.hpp"
#include "platform/os/IProcessLauncher.hpp"

namespace Engine {

// Hands a URL to the desktop's handler (xdg-open), as the one argument of that program.
class UrlOpener {
 public:
  // Both must outlive the opener.
  UrlOpener(const IEnvironment& environment, IProcessLauncher& launcher);

  // Starts the handler when a display is set and returns whether it started; headless there is
  // nothing to show the page on, so nothing is started. Never waits for the handler.
  bool Open(const std::string& url);

  // The opener on the process's environment and real child processes, or the one a test put in
  // its place.
  static UrlOpener& System();
  // Tests see which pages the game opens without starting a browser; null puts the real one back.
  // The replacement must outlive its use.
  static void OverrideSystemForTests(UrlOpener* opener);

  static constexpr const char* HandlerProgram = "xdg-open";

 private:
  const IEnvironment& environment_;
  IProcessLauncher& launcher_;
};

}  // namespace Engine
