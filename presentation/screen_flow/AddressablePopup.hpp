#pragma once

#include <string>

#include "platform/async/Task.hpp"
#include "platform/ui/navigation/UIPopup.hpp"

namespace Vantorel::AddressablePopup {

// Loads the popup's scene additively by address and gives its first active popup, set up; null
// for an empty address, a scene that does not load, or a scene without a popup (warned). With
// setDefaultOnHiddenCallback, hiding the popup closes it again (CloseFromAddressable).
Engine::Task<Engine::UINavigation::UIPopup*> GetFromAddressable(std::string sceneAddressableKey,
                                                               bool setDefaultOnHiddenCallback);
// Cleans the popup up and unloads its scene; the unload's result.
Engine::Task<bool> CloseFromAddressable(Engine::UINavigation::UIPopup* popup, std::string sceneAddressableKey);

}  // namespace Vantorel::AddressablePopup
