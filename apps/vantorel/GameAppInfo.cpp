/*
 * Fills in the engine's description of the game; changing dataFolderName changes the folder its
 * data is looked for in by default.
 */
#include "apps/vantorel/GameAppInfo.hpp"

namespace Vantorel {

Engine::AppInfo GameAppInfo() {
  Engine::AppInfo info;
  info.productName = "Vantorel";
  info.companyName = "Brannic Games";
  info.identifier = "com.brannicgames.vantorel";
  info.version = "0.1.0";
  info.dataFolderName = "vantorel";
  info.windowTitle = "Vantorel";
  return info;
}

}  // namespace Vantorel
