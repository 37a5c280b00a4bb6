#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"

namespace Engine::Sdk {

// The attribution SDK's component, with its settings. Once it wakes with InitializeOnAwake set
// it starts the SDK by itself; otherwise whoever configured it starts the SDK.
class SingularSdkComponent : public Behaviour {
 public:
  std::string SDKKey;
  std::string SDKSecret;
  bool InitializeOnAwake = true;
  bool EnableLogging = true;
  // How long the SDK waits for the device's tracking authorisation (the SDK's interval setting).
  int WaitForTrackingAuthorizationWithTimeoutInterval = 0;

  bool HasAwoken() const { return awoken_; }

 protected:
  void Awake() override;

 private:
  bool awoken_ = false;
};

}  // namespace Engine::Sdk
