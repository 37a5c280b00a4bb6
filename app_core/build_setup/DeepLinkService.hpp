#pragma once

#include <string>

#include "platform/events/Event.hpp"

namespace Vantorel {

// Holds the deep link with which the application was opened or last activated (empty when
// there is none), and tells its subscribers about each activation.
class DeepLinkService {
 public:
  DeepLinkService();
  ~DeepLinkService();
  DeepLinkService(const DeepLinkService&) = delete;
  DeepLinkService& operator=(const DeepLinkService&) = delete;

  const std::string& Link() const { return link; }
  void UpdateLink(const std::string& url) { link = url; }

  Engine::Event<const std::string&> OnDeepLinkUpdated;

 private:
  void OnDeepLinkActivated(const std::string& url);

  std::string link;
};

}  // namespace Vantorel
