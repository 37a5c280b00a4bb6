#pragma once

namespace Engine {
class Button;
class GameObject;
}

namespace Vantorel::View::Inventory {

// How faded a button of the card screens looks while it cannot be pressed.
inline constexpr float UnavailableButtonAlpha = 0.45f;

// Makes the button pressable or not, and shows which: a canvas group on the button's object
// (when the screen gives it one) fades the whole button while it is off.
void SetButtonInteractivity(Engine::Button* button, bool isInteractive);

// The same faded look alone, for a control that stays usable while what it sets is off (a volume
// slider of a switched-off sound group).
void ShowAvailableLook(Engine::GameObject* object, bool isAvailable);

}  // namespace Vantorel::View::Inventory
