#pragma once

namespace QATools {

// The credit store has no way in from the game's screens; testers open it from here. It is
// pushed on the screen flow itself, since the hub's switcher knows "StoreScreen" only as a name
// without a panel.
class StoreScreenQATool {
 public:
  static constexpr const char* Category = "Screens";
  static void RegisterTesterActions();
  static void OpenStore();
};

}  // namespace QATools
