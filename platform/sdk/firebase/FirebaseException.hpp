#pragma once

#include <stdexcept>

namespace Engine::Sdk {

// The analytics platform SDK's own error family: what its calls throw when the service refuses
// a call.
class FirebaseException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown by the SDK's calls while the SDK itself could not be initialised on this device.
class InitializationException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Engine::Sdk
