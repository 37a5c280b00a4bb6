#pragma once

#include <string>

#include "platform/async/Task.hpp"

namespace Vantorel::View::GenericRewards {

// Opens a popup once no screen transition runs, waiting a frame at a time, so a popup never
// starts loading during another screen's transition.
Engine::Task<void> OpenPopupAfterTransitions(std::string popupName);
// A popup that has closed itself leaves the screen flow's popups too, so the flow (the back
// key, the next popup) no longer counts it as open.
void ClosePopupInScreenFlow(const std::string& popupName);

}  // namespace Vantorel::View::GenericRewards
