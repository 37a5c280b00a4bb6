#pragma once

#include <string>

#include "platform/events/Event.hpp"

namespace Engine::UINavigation {

struct ButtonSignal {
  std::string category;
  std::string name;
  bool backButton = false;
  int playerIndex = 0;
};

struct ToggleSignal {
  std::string category;
  std::string name;
  bool isOn = false;
  int playerIndex = 0;
};

enum class ViewAction { Show, InstantShow, Hide, InstantHide, ReverseShow, ReverseHide };

struct ViewSignal {
  std::string category;
  std::string name;
  ViewAction action = ViewAction::Show;
  int playerIndex = 0;
};

// The UI's signals a navigation graph listens to. Buttons, toggles and views raise them; the
// graph's nodes subscribe while they are the current node.
struct NavigationSignals {
  Event<int> backButton;  // player index
  Event<const ButtonSignal&> button;
  Event<const ToggleSignal&> toggle;
  Event<const ViewSignal&> view;
  Event<const std::string&> signal;  // stream name
  // Only in multiplayer mode do nodes compare the signal's player with their own.
  bool multiplayerMode = false;
};

}  // namespace Engine::UINavigation
