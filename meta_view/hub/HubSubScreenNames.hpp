#pragma once

namespace Vantorel::View::HUB {

// The names of the hub's panels, used like screen names. The last two belong to the hub but
// have no panel.
struct HubSubScreenNames {
  static constexpr const char* Hub = "HubScreen";
  static constexpr const char* UnitsGacha = "UnitsGachaScreen";
  static constexpr const char* CardInventory = "CardInventoryScreen";
  static constexpr const char* StageSelect = "StageSelectScreen";
  static constexpr const char* Store = "StoreScreen";
  static constexpr const char* PlayerBase = "PlayerBaseScreen";
};

}  // namespace Vantorel::View::HUB
