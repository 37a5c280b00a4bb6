#pragma once

#include "presentation/views/helpers/BasePopupView.hpp"

namespace Vantorel::View {

// "SaveFailedPopup": tells the player that progress could not be saved (a full disk, a folder
// the game may not write), so a purchase, reward or level-up the game has taken back is not a
// surprise later. One popup however many writes failed; OK or the back key closes it.
//   {"$type": "SaveFailedPopupView", "closeButton": {"$id": 2}}
class SaveFailedPopupView : public ::Vantorel::View::Common::BasePopupView {
 public:
  static constexpr const char* PopupName = "SaveFailedPopup";

  // From now on, each failed save opens the popup unless it is open already. Called once the
  // screen flow exists; calling it again changes nothing.
  static void WatchSaveFailures();
  // Stops watching (tests, a restarted start-up).
  static void StopWatching();
  static bool IsOpen() { return open; }

  void Close() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static void Open();
  static inline bool open = false;
};

}  // namespace Vantorel::View
