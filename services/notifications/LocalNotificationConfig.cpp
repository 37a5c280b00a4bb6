/*
 * Fills a reminder configuration and its text pairs from stored fields; the quoted names are the
 * keys of that data, so renaming a member must not change them.
 */
#include "services/notifications/LocalNotificationConfig.hpp"

#include "platform/content/FieldReader.hpp"

namespace Mvp::LocalNotification {

void LocalNotificationConfig::NotificationTexts::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("title", title);
  fields.Read("body", body);
}

void LocalNotificationConfig::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("id", id);
  fields.Read("possibleTexts", possibleTexts);
  fields.Read("secondsToShow", secondsToShow);
  fields.Read("smallIcon", smallIcon);
  fields.Read("largeIcon", largeIcon);
}

}  // namespace Mvp::LocalNotification
