#pragma once

#include <optional>
#include <string>

#include "platform/async/CancellationToken.hpp"
#include "platform/events/Event.hpp"

namespace Engine {

// Facts about the running application, and the request to quit.
class Application {
 public:
  // Asks the frame loop to stop after the current frame.
  static void Quit();
  static bool isPlaying();
  // Cancelled once, when the application quits.
  static CancellationToken QuitToken();
  // Raised once when the application quits.
  static Event<>& OnQuitting();

  // The names and version the executable gave in its AppInfo (neutral ones until then).
  static std::string version();
  static std::string productName();
  static std::string companyName();
  static std::string identifier();
  // Whether this is a development build (built without NDEBUG), unless a test said otherwise.
  static bool isDebugBuild();
  // Tests run both sides of code that checks the flag; none puts the build's own answer back.
  static void OverrideDebugBuildForTests(std::optional<bool> debugBuild);
  // The platform's name as the game checks it: "LinuxPlayer" here, "Android" and
  // "IPhonePlayer" on the phones, unless a test said otherwise.
  static std::string platform();
  // Tests run the phone paths (the store that takes its share) on the desktop; none puts the
  // platform's own name back.
  static void OverridePlatformForTests(std::optional<std::string> platformName);
  static std::string absoluteURL();
  static void SetAbsoluteURL(std::string url);
  static Event<const std::string&>& OnDeepLinkActivated();
  // Opens a URL with the desktop's handler when there is one; headless it only logs. Whether a
  // handler was started. The log line shows the URL without user-info, query or fragment (a mail
  // link's subject and body).
  static bool OpenURL(const std::string& url);
  static std::string systemLanguage();

  // Raised on the main thread with true when the app's window gains the focus and false when it
  // loses it. The window driver reports the changes; a headless run has none.
  static Event<bool>& focusChanged();
  static void NotifyFocusChanged(bool hasFocus);
};

}  // namespace Engine
