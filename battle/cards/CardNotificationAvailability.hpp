#pragma once

#include <cstddef>
#include <functional>

namespace Vantorel {

// Whether a card can be levelled or ranked up now: the notification marks of the meta screens.
struct CardNotificationAvailability {
  bool IsRankUpAvailable = false;
  bool IsLevelUpAvailable = false;

  friend bool operator==(const CardNotificationAvailability&, const CardNotificationAvailability&) = default;

  // Equal when both flags are; hashes the pair of flags.
  struct Comparer {
    bool operator()(const CardNotificationAvailability& a, const CardNotificationAvailability& b) const {
      return a == b;
    }
    size_t operator()(const CardNotificationAvailability& value) const {
      return (value.IsRankUpAvailable ? 2u : 0u) | (value.IsLevelUpAvailable ? 1u : 0u);
    }
  };
};

}  // namespace Vantorel
