#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/Asset.hpp"

namespace Engine {
class FieldReader;
}

namespace Mvp::LocalNotification {

// One reminder the device shows while the app is in the background: its id on the device, the
// localised title and body pairs one of which is picked each time, and how long after the app
// went to the background it is shown.
class LocalNotificationConfig : public Engine::Asset {
 public:
  struct NotificationTexts {
    std::string title;  // localisation key
    std::string body;   // localisation key

    void Deserialize(const Engine::FieldReader& fields);
  };

  void Deserialize(const Engine::FieldReader& fields) override;

  int32_t id = 0;
  std::vector<NotificationTexts> possibleTexts;
  int32_t secondsToShow = 0;
  std::string smallIcon;
  std::string largeIcon;
};

}  // namespace Mvp::LocalNotification
