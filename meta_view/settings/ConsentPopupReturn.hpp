#pragma once

#include <optional>
#include <string>

#include "platform/async/Task.hpp"

namespace Vantorel::View::Settings {

// The consent popup opened from the settings or the pause popup must lead back there once it is
// answered, not on to the hub or the battle: from the pause popup that would leave the game
// paused with the stage still running under the hub. The popup that opens it notes itself here;
// the consent popup, once the answer is stored, calls ReturnAfterAnswer and navigates on only
// when that answers false.
class ConsentPopupReturn {
 public:
  static constexpr const char* ConsentPopup = "PrivacyPolicyGDPR";

  // Notes which popup the consent popup will return to.
  static void OpenedFrom(std::string popupName) { returnTo = std::move(popupName); }
  static const std::optional<std::string>& ReturnTarget() { return returnTo; }
  static void Clear() { returnTo.reset(); }

  // False (nothing done) when no popup opened the consent popup. Otherwise closes only the
  // consent popup and, when the noted popup is no longer open under it, opens it again; the
  // note is used once.
  static bool ReturnAfterAnswer();

 private:
  static Engine::Task<void> Return(std::string popupName);

  static inline std::optional<std::string> returnTo;
};

}  // namespace Vantorel::View::Settings
