/*
 * Answers the connectivity questions from one flag, so code under test can be taken online and
 * offline without a network.
 */
#pragma once

#include "app_core/connectivity/IInternetConnection.hpp"

namespace Vantorel::Testing {

// A connectivity monitor whose answer the test sets; it sends nothing.
class ScriptedInternetConnection : public BrannicGames::Internet::IInternetConnection {
 public:
  explicit ScriptedInternetConnection(bool available = true) : available_(available) {}
  // Changes the answers only and raises neither event; a test that needs a notification must raise
  // it through the event accessors.
  void SetAvailable(bool available) { available_ = available; }

  Engine::Event<>& OnInternetConnected() override { return connected_; }
  Engine::Event<>& OnInternetDisconnected() override { return disconnected_; }
  bool IsInternetReachable() override { return available_; }
  bool IsInternetReachableViaMobileData() override { return false; }
  bool IsInternetReachableViaWiFi() override { return available_; }
  bool IsInternetAvailable() override { return available_; }
  // The task carries the flag as it was at the call, so a later SetAvailable does not alter it.
  Engine::Task<bool> IsInternetCurrentlyAvailable() override { return Engine::Tasks::FromResult(available_); }

 private:
  bool available_;
  Engine::Event<> connected_;
  Engine::Event<> disconnected_;
};

}  // namespace Vantorel::Testing
