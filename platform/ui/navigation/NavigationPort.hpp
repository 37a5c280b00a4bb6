#pragma once

#include <string>

namespace Engine::UINavigation {

// What makes the graph leave a node through an output port. The numbers are stored in graphs.
enum class Trigger { TimeDelay = 0, Signal = 1, UIButton = 2, UIToggle = 3, UIView = 4 };
enum class CommandToggle { On = 0, Off = 1, Any = 2 };
enum class CommandShowHide { Show = 0, Hide = 1 };

// One output port of a node: the trigger that fires it and what that trigger matches.
struct NavigationOutputPort {
  Trigger trigger = Trigger::TimeDelay;
  float timeDelay = 0.0f;  // seconds
  std::string signal;      // the signal stream a Signal port listens to
  bool backButton = false; // a UIButton port that answers the back button
  std::string buttonCategory;
  std::string buttonName;
  std::string toggleCategory;
  std::string toggleName;
  CommandToggle commandToggle = CommandToggle::Any;
  std::string viewCategory;
  std::string viewName;
  CommandShowHide commandShowHide = CommandShowHide::Show;
  int playerIndex = 0;
  std::string next;  // id of the node this port leads to; empty when unconnected

  bool IsConnected() const { return !next.empty(); }
};

}  // namespace Engine::UINavigation
