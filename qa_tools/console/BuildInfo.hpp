#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/async/Task.hpp"

namespace QATools {

// The build's identity for the tester panel: the app version and, when the build pipeline left a
// manifest (content/Resources/BuildManifest.json), its target, numbers and source revision.
class BuildInfo {
 public:
  static constexpr const char* Category = "BuildInfo";
  static constexpr const char* ManifestResource = "Resources/BuildManifest.json";

  static void RegisterTesterActions();

  // Built on the first call and kept for the run. A manifest that is not a JSON object fails
  // the call and keeps nothing.
  static Engine::Task<std::string> ShowBuildInfo();

  // Where the manifest text comes from (none: no manifest); the content folder's file by
  // default. Setting it forgets the kept text (tests).
  static void SetManifestSource(std::function<std::optional<std::string>()> source);
};

}  // namespace QATools
