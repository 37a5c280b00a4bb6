#include "tests/layering/AllowedIncludes.hpp"

#include <algorithm>
#include <cstddef>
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

// A top-level folder whose sub-folders are layers of their own, lowest first, and where the
// files directly in it stand: above every sub-folder (the battle's own registration sees them
// all, and the battle screen's likewise) or below (the engine's build switches, which every sub-folder may read).
struct SubFolderLayers {
  const std::vector<std::string>& order;
  bool topFilesBelow;
};

const SubFolderLayers* SubFolderLayersOf(std::string_view top) {
  static const SubFolderLayers battle{BattleFolders(), false};
  static const SubFolderLayers battleView{BattleViewFolders(), false};
  static const SubFolderLayers platform{PlatformFolders(), true};
  if (top == "battle") return &battle;
  if (top == "battle_view") return &battleView;
  if (top == "platform") return &platform;
  return nullptr;
}

bool SubFolderMayInclude(const SubFolderLayers& layers, std::string_view top, std::string_view from,
                         std::string_view to) {
  // Each layer's place in the order; the top-level files stand just before the first row or
  // just after the last.
  constexpr std::ptrdiff_t kNoRow = -2;
  const auto& order = layers.order;
  const auto rank = [&](std::string_view layer) -> std::ptrdiff_t {
    if (layer == top) return layers.topFilesBelow ? -1 : static_cast<std::ptrdiff_t>(order.size());
    const auto at = std::find(order.begin(), order.end(), layer);
    return at == order.end() ? kNoRow : at - order.begin();
  };
  const std::ptrdiff_t fromRank = rank(from);
  const std::ptrdiff_t toRank = rank(to);
  // A sub-folder without a row is held apart until it is given one.
  if (fromRank == kNoRow || toRank == kNoRow) return false;
  return toRank < fromRank;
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
      // stage run), which attribute tables and combat actions do without.
      "battle/locator",
      // The rest of the rules: effects and abilities as designers describe them, read and
      // checked (bad data reported through the battle's logger), without the running code they
      // describe; that code registers the factories that build it from them.
      "battle/effect_configs",
      "battle/ability_configs",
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

const std::vector<std::string>& PlatformFolders() {
  static const std::vector<std::string> folders = {
      // The foundations, which include nothing of the engine but its build switches: text and
      // URL helpers, math values (colours, grid cells), the log, events, random numbers, and the
      // operating system's services (clipboard, environment, opening a URL).
      "platform/text",
      "platform/math",
      "platform/log",
      "platform/events",
      "platform/random",
      "platform/os",
      // Work over time: tasks and their scheduling, then the frame loop with the application's
      // names and its quit.
      "platform/async",
      "platform/loop",
      // The device's services over the loop: files, settings and their folders; HTTP.
      "platform/storage",
      "platform/net",
      // The object model: objects, components, transforms, scenes and the type registry.
      "platform/core",
      // Content read from files into assets, templates and scenes, with the content's own types.
      "platform/content",
      // The modules over objects and content, each registering its own types: colliders, drawing,
      // pointer and key input (rays through colliders and cameras), sound, skeletons, tweens,
      // path finding.
      "platform/physics",
      "platform/render",
      "platform/input",
      "platform/audio",
      "platform/animation",
      "platform/tween",
      "platform/navigation",
      // The UI over drawing and input; the text tables and fonts per language.
      "platform/ui",
      "platform/localization",
      // The services the stores and the vendors' kits stand in for: purchases, consent, push
      // notifications, remote config, attribution.
      "platform/sdk",
      // What runs the engine over a frame loop and knows every module (their types together).
      "platform/runtime",
      // The back-ends (SDL, null) that the executable picks and hands the engine's models to.
      "platform/drivers",
  };
  return folders;
}

std::string LayerOf(std::string_view path) {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos || !SubFolderLayersOf(path.substr(0, slash))) {
    return std::string(path.substr(0, slash));
  }
  const size_t next = path.find('/', slash + 1);
  if (next == std::string_view::npos) return std::string(path.substr(0, slash));
  return std::string(path.substr(0, next));
}

bool MayInclude(std::string_view from, std::string_view to) {
  if (from == to) return true;
  const std::string_view fromTop = TopOf(from);
  const std::string_view toTop = TopOf(to);
  if (fromTop == toTop) {
    if (const SubFolderLayers* layers = SubFolderLayersOf(fromTop)) return SubFolderMayInclude(*layers, fromTop, from, to);
  }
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
