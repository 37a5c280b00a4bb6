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

// The layers above the battle that may reach only part of it. The economy hands out unit cards
// and needs nothing else of the battle.
const std::map<std::string, FolderSet, std::less<>>& BattleFoldersOpenTo() {
  static const std::map<std::string, FolderSet, std::less<>> open = {
      {"economy", {"battle/cards"}},
  };
  return open;
}

std::string_view TopOf(std::string_view layer) { return layer.substr(0, layer.find('/')); }

// The layers whose sub-folders are layers of their own, lowest first; null for the others.
const std::vector<std::string>* SubFoldersOf(std::string_view top) {
  if (top == "battle") return &BattleFolders();
  if (top == "battle_view") return &BattleViewFolders();
  return nullptr;
}

bool SubFolderMayInclude(std::string_view top, std::string_view from, std::string_view to) {
  // The layer's own registration (its files outside the sub-folders) sees every sub-folder; no
  // sub-folder sees it.
  if (from == top) return true;
  if (to == top) return false;
  const auto& order = *SubFoldersOf(top);
  const auto fromAt = std::find(order.begin(), order.end(), from);
  const auto toAt = std::find(order.begin(), order.end(), to);
  // A sub-folder without a row is held apart until it is given one.
  return fromAt != order.end() && toAt != order.end() && toAt < fromAt;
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

const std::vector<std::string>& BattleFolders() {
  static const std::vector<std::string> folders = {
      // What the rest is built on, knowing nothing of the game: observable values and their
      // modifiers, the behaviour-graph runtime, the debug shapes, the team enumerations.
      "battle/stats",
      "battle/graph",
      "battle/debug",
      "battle/teams",
      // The stage contracts: the stage run and the grid as the battle sees them.
      "battle/stage_link",
      // The rules: attribute tables, combat actions with their configurations and targeting,
      // and the ability interfaces a combat action casts.
      "battle/attributes",
      "battle/combat_actions",
      // The battle's look-ups in the service locator (its logger, whether a fight is on, the
      // stage run), which the rules do without.
      "battle/locator",
      // The card domain: cards, decks, their progression; all the economy sees of the battle.
      "battle/cards",
      // The simulation: entities, the effects on them, board units, running abilities, the AI.
      "battle/entities",
      "battle/effects",
      "battle/units",
      "battle/abilities",
      "battle/ai",
  };
  return folders;
}

const std::vector<std::string>& BattleViewFolders() {
  static const std::vector<std::string> folders = {
      // The card faces, which the hub's screens show too.
      "battle_view/cards",
      // The arena's look: tints, sorting bands, skewed shadows, the physics layers.
      "battle_view/arena",
      // The preparation grid and its drag-and-drop, and the screen's subscription to the states.
      "battle_view/board",
      // The canvas over each unit, which follows the unit on the grid.
      "battle_view/overhead",
      // The units' bodies, abilities and effects as the player sees them.
      "battle_view/units",
      // The HUD: room strip, room texts, summon panel and the end-of-room and end-of-stage popups.
      "battle_view/hud",
      // The gameplay states' way to their popups.
      "battle_view/run",
  };
  return folders;
}

std::string LayerOf(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view top = path.substr(0, slash);
  if (slash == std::string_view::npos || SubFoldersOf(top) == nullptr) return std::string(top);
  const size_t next = path.find('/', slash + 1);
  if (next == std::string_view::npos) return std::string(top);
  return std::string(path.substr(0, next));
}

bool MayInclude(std::string_view from, std::string_view to) {
  if (from == to) return true;
  const std::string_view fromTop = TopOf(from);
  const std::string_view toTop = TopOf(to);
  if (fromTop == toTop && SubFoldersOf(fromTop) != nullptr) return SubFolderMayInclude(fromTop, from, to);
  if (fromTop != toTop) {
    const auto rules = Allowed().find(fromTop);
    if (rules == Allowed().end()) return true;
    const bool isTreeFolder = Allowed().contains(toTop) || UnlayeredFolders().contains(toTop);
    if (isTreeFolder && !rules->second.contains(toTop)) return false;
  }
  if (toTop == "battle" && to != "battle") {
    const auto open = BattleFoldersOpenTo().find(fromTop);
    if (open != BattleFoldersOpenTo().end()) return open->second.contains(to);
  }
  return true;
}

}  // namespace Vantorel::Testing::Layering
