#pragma once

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
  static bool isDebugBuild();
  static std::string platform();
  static std::string absoluteURL();
  static void SetAbsoluteURL(std::string url);
  static Event<const std::string&>& OnDeepLinkActivated();
  // Opens a URL with the desktop's handler when there is one; headless it only logs.
  static void OpenURL(const std::string& url);
  static std::string systemLanguage();
};

}  // namespace Engine
