/*
 * Holds two push-messaging flags and two events in one static state, and passes tokens and
 * messages from the Deliver methods straight to the subscribed handlers. Each setter and delivery
 * writes a log line, for deliveries before the handlers run. Nothing is queued, so a handler must
 * subscribe before the delivery it wants to see.
 */
#include "platform/sdk/push/FirebaseMessagingSdk.hpp"

#include "platform/log/Log.hpp"

namespace Engine::Sdk {
namespace {

struct MessagingState {
  bool tokenRegistrationOnInit = false;
  bool deliveryMetricsExport = false;
  Event<const TokenReceivedEventArgs*> tokenReceived;
  Event<const MessageReceivedEventArgs*> messageReceived;
};

MessagingState& State() {
  static MessagingState state;
  return state;
}

const char* Text(bool value) { return value ? "true" : "false"; }

}  // namespace

void FirebaseMessagingSdk::SetTokenRegistrationOnInitEnabled(bool enabled) {
  State().tokenRegistrationOnInit = enabled;
  // The std::string is needed: two C strings cannot be joined with +.
  Log::Info(std::string("[MessagingSdk] TokenRegistrationOnInitEnabled ") + Text(enabled));
}

bool FirebaseMessagingSdk::TokenRegistrationOnInitEnabled() { return State().tokenRegistrationOnInit; }

void FirebaseMessagingSdk::SetDeliveryMetricsExportEnabled(bool enabled) {
  State().deliveryMetricsExport = enabled;
  Log::Info(std::string("[MessagingSdk] DeliveryMetricsExportEnabled ") + Text(enabled));
}

bool FirebaseMessagingSdk::DeliveryMetricsExportEnabled() { return State().deliveryMetricsExport; }

Event<const TokenReceivedEventArgs*>& FirebaseMessagingSdk::TokenReceived() { return State().tokenReceived; }
Event<const MessageReceivedEventArgs*>& FirebaseMessagingSdk::MessageReceived() { return State().messageReceived; }

void FirebaseMessagingSdk::DeliverToken(const std::string& token) {
  Log::Info("[MessagingSdk] TokenReceived");
  // The arguments live only until this method returns, so a handler must copy the token rather
  // than keep the pointer.
  const TokenReceivedEventArgs args{token};
  State().tokenReceived.Invoke(&args);
}

void FirebaseMessagingSdk::DeliverMessage(const MessageReceivedEventArgs* args) {
  Log::Info("[MessagingSdk] MessageReceived");
  // Passed on unchecked: handlers must expect a null pointer, and a null Message inside a non-null
  // one.
  State().messageReceived.Invoke(args);
}

void FirebaseMessagingSdk::Reset() {
  State().tokenRegistrationOnInit = false;
  State().deliveryMetricsExport = false;
  // Only the handlers are removed. The event objects stay, so references obtained earlier remain
  // valid.
  State().tokenReceived.Clear();
  State().messageReceived.Clear();
}

}  // namespace Engine::Sdk
