#pragma once

#include <string>

#include "platform/content/Asset.hpp"
#include "platform/events/Event.hpp"

namespace Mvp {

// A game mechanic that can be switched on and off, kept from the project template.
class ModularMechanic : public Engine::Asset {
 public:
  std::string mechanicKey;
  std::string petShopKey;
  int enableAfterLevel = 0;

  bool IsEnabled() const { return isEnabled; }
  // Raises OnIsEnabledChanged when the state changes to a different value.
  void SetIsEnabled(bool value) {
    if (value == isEnabled) return;
    isEnabled = value;
    OnIsEnabledChanged.Invoke(isEnabled);
  }

  Engine::Event<bool> OnIsEnabledChanged;

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  bool isEnabled = false;
};

}  // namespace Mvp
