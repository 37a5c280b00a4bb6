#pragma once

#include <string>

namespace Engine {

// Who the application is: the names the engine shows, and the folder it keeps its data in. The
// engine knows nothing of the game it runs; the executable sets these once at start-up, before
// it reads a folder or opens a window. Until then the engine answers with neutral names.
struct AppInfo {
  std::string productName = "Application";
  std::string companyName;
  std::string identifier;  // the bundle id, reverse-domain style
  std::string version = "0.0.0";
  // The persistent-data folder's name under the user's data folder ($XDG_DATA_HOME/<name>).
  std::string dataFolderName = "application";
  std::string windowTitle = "Application";

  // The process's application, as set last (thread-safe).
  static AppInfo Current();
  // Throws std::invalid_argument when the data folder name is not a plain folder name: it
  // becomes part of a path, and must not lead anywhere else.
  static void Set(AppInfo info);
  // Back to the neutral names.
  static void Reset();
};

}  // namespace Engine
