#include "tests/layering/AllowedIncludes.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace Vantorel::Testing::Layering {
namespace {

using FolderSet = std::set<std::string, std::less<>>;

// Each layered folder and what it may include besides itself: the engine layer includes
// nothing of the game, and each subsystem only the layers below it. The same order as the
// libraries in game/CMakeLists.txt.
const std::map<std::string, FolderSet, std::less<>>& Allowed() {
  static const std::map<std::string, FolderSet, std::less<>> allowed = {
      {"platform", {}},
      {"app_core", {"platform"}},
      {"persistence", {"platform", "app_core"}},
      {"services", {"platform", "app_core", "persistence"}},
      {"battle", {"platform", "app_core", "persistence", "services"}},
      {"stages", {"platform", "app_core", "persistence", "services", "battle", "economy"}},
      {"presentation", {"platform", "app_core", "persistence", "services"}},
      {"battle_view",
       {"platform", "app_core", "persistence", "services", "battle", "economy", "stages", "presentation"}},
      {"economy", {"platform", "app_core", "persistence", "services", "battle"}},
      {"meta_view",
       {"platform", "app_core", "persistence", "services", "battle", "stages", "presentation", "battle_view",
        "economy"}},
      {"qa_tools",
       {"platform", "app_core", "persistence", "services", "battle", "stages", "presentation", "battle_view",
        "economy", "meta_view"}},
  };
  return allowed;
}

// Folders outside the layers that a layered source must not reach into either.
const FolderSet& UnlayeredFolders() {
  static const FolderSet folders = {"apps", "bench", "game", "tests", "tools"};
  return folders;
}

}  // namespace

const std::vector<std::string>& LayeredFolders() {
  static const std::vector<std::string> folders = [] {
    std::vector<std::string> names;
    for (const auto& [folder, uses] : Allowed()) names.push_back(folder);
    return names;
  }();
  return folders;
}

bool MayInclude(std::string_view from, std::string_view to) {
  if (from == to) return true;
  const auto rules = Allowed().find(from);
  if (rules == Allowed().end()) return true;
  const bool isTreeFolder = Allowed().contains(to) || UnlayeredFolders().contains(to);
  return !isTreeFolder || rules->second.contains(to);
}

}  // namespace Vantorel::Testing::Layering
