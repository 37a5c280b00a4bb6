#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/events/Event.hpp"

namespace Engine::Sdk {

// A push message as the push-messaging SDK hands it over.
struct FirebaseMessage {
  std::string MessageId;
  std::string From;
  std::map<std::string, std::string> Data;
  // The player opened the app from this message's notification.
  bool NotificationOpened = false;
};

struct MessageReceivedEventArgs {
  // May be absent.
  std::shared_ptr<const FirebaseMessage> Message;
};

struct TokenReceivedEventArgs {
  std::string Token;
};

// Stand-in for the analytics platform's push-messaging SDK. It opens no connection; tests hand
// it tokens and messages, which it passes to the subscribed handlers on the main thread. One
// engine log line per call, never with the token. Main thread only.
class FirebaseMessagingSdk {
 public:
  FirebaseMessagingSdk() = delete;

  static void SetTokenRegistrationOnInitEnabled(bool enabled);
  static bool TokenRegistrationOnInitEnabled();
  static void SetDeliveryMetricsExportEnabled(bool enabled);
  static bool DeliveryMetricsExportEnabled();

  // The arguments may be null, as the real SDK may pass none.
  static Event<const TokenReceivedEventArgs*>& TokenReceived();
  static Event<const MessageReceivedEventArgs*>& MessageReceived();

  // Test hooks: a registration token or a message arrives.
  static void DeliverToken(const std::string& token);
  static void DeliverMessage(const MessageReceivedEventArgs* args);

  // Flags off, no handlers.
  static void Reset();
};

}  // namespace Engine::Sdk
