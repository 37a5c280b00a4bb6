/*
 * Checks the include rules in two ways: against the real source tree, and against small trees in a
 * temporary folder whose violations are known in advance. The planted trees go through
 * ScanLayeredFolders, and Describe turns the result into lines that are compared as a whole, so
 * finding an include, naming its edge and ordering the report are tested together. The tables of
 * cases call MayInclude directly with layer names, which covers edges without planting a file for
 * each. Other tests compare the sub-folders on disk with BattleFolders, PlatformFolders and
 * BattleViewFolders, so a new folder and its row have to arrive together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/layering/AllowedIncludes.hpp"
#include "tests/layering/IncludeScan.hpp"
#include "tests/layering/SourceFiles.hpp"
#include "tests/layering/SourceRoot.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing::Layering {
namespace {

namespace fs = std::filesystem;

// Keeps the order of `forbidden`, because the tests compare the whole list: files sorted within a
// top-level folder, then lines in the order they stand in the file. The member function of the
// same name words a single entry.
std::vector<std::string> Describe(const ScanResult& result) {
  std::vector<std::string> lines;
  for (const ForbiddenInclude& include : result.forbidden) lines.push_back(include.Describe());
  return lines;
}

// Ends each line with a newline, so a failing scan prints one violation per line under the
// assertion. An empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The scan skips a folder that does not exist, so with a wrong root it would read no files and
// find nothing forbidden. The two files looked up first and the file count tell that apart from a
// tree that keeps the rules.
TEST(Layering, NoSourceOfTheEngineOrAGameSubsystemIncludesAcrossAForbiddenEdge) {
  const fs::path root = SourceRoot();
  // ASSERT stops the test here: with a wrong root the later checks mean nothing, and the streamed
  // root shows where it looked.
  ASSERT_TRUE(fs::is_regular_file(root / "platform/core/GameObject.hpp")) << root;
  ASSERT_TRUE(fs::is_regular_file(root / "battle/units/BoardUnit.cpp")) << root;

  const ScanResult result = ScanLayeredFolders(root);

  // A floor and not the exact count, so adding or removing a file leaves the test alone. It has to
  // come down if the layered folders ever shrink to 500 files or fewer.
  EXPECT_GT(result.filesScanned, 500);
  EXPECT_TRUE(result.forbidden.empty()) << Joined(Describe(result));
}

// The planted tree mixes allowed and forbidden includes, so the test fails on a false report as
// well as on a missed line. The expected order also needs LayeredFolders to give app_core before
// battle and battle before platform.
TEST(Layering, EachForbiddenIncludeIsReportedWithItsFileLineAndEdge) {
  TempFolder tree;
  WriteFile(tree.Path() / "app_core/logger/Logger.cpp",
        "#include \"app_core/logger/Logger.hpp\"\n"
        "#  include \"persistence/database/TableSchema.hpp\"\n");
  WriteFile(tree.Path() / "battle/units/Unit.cpp",
        "#include \"battle/units/Unit.hpp\"\n"
        "\n"
        "#include <vector>\n"
        "#include <nlohmann/json.hpp>\n"
        "#include \"app_core/logger/ILogger.hpp\"\n"
        "#include \"stages/cards/UnitCard.hpp\"\n"
        "#include <stages/grid/GridController.hpp>\n"
        "#include \"tests/support/EngineHost.hpp\"\n");
  WriteFile(tree.Path() / "platform/core/Object.hpp", "#pragma once\n\n#include \"app_core/AppCoreTypes.hpp\"\n");
  // An allowed edge, so the file raises filesScanned and adds nothing to the report.
  WriteFile(tree.Path() / "stages/Stage.cpp", "#include \"battle/cards/UnitCard.hpp\"\n");
  // Outside the layers: not read at all.
  WriteFile(tree.Path() / "tests/battle/UnitTests.cpp", "#include \"stages/cards/UnitCard.hpp\"\n");
  // Lies in a layered folder but is no source file, so its text is not read, although the same
  // line in a .cpp there would be a violation.
  WriteFile(tree.Path() / "battle/units/notes.txt", "#include \"stages/cards/UnitCard.hpp\"\n");

  const ScanResult result = ScanLayeredFolders(tree.Path());

  // Logger.cpp, Unit.cpp, Object.hpp and Stage.cpp. The count shows that the file under tests/ and
  // notes.txt were left out, and not read and then passed.
  EXPECT_EQ(result.filesScanned, 4);
  EXPECT_EQ(Describe(result),
            (std::vector<std::string>{
                "app_core/logger/Logger.cpp:2: app_core may not include persistence: #include \"persistence/database/TableSchema.hpp\"",
                "battle/units/Unit.cpp:6: battle may not include stages: #include \"stages/cards/UnitCard.hpp\"",
                "battle/units/Unit.cpp:7: battle may not include stages: #include \"stages/grid/GridController.hpp\"",
                "battle/units/Unit.cpp:8: battle may not include tests: #include \"tests/support/EngineHost.hpp\"",
                "platform/core/Object.hpp:3: platform may not include app_core: #include \"app_core/AppCoreTypes.hpp\"",
            }));
}

// An edge is named by its top-level folders when those differ and the first may not include the
// second; otherwise the layers themselves are named. So battle/ai to stages is reported as battle
// to stages, while battle/cards to battle/units keeps both sub-folders.
TEST(Layering, IncludesInsideTheBattleAndIntoItAreNamedByTheBattleSubFolders) {
  TempFolder tree;
  WriteFile(tree.Path() / "battle/cards/UnitCard.cpp",
        "#include \"battle/cards/UnitCard.hpp\"\n"
        "#include \"battle/combat_actions/CombatAction.hpp\"\n"
        "#include \"battle/units/BoardUnit.hpp\"\n");
  // LayerOf keeps two parts of a battle path, so this file belongs to battle/units despite the ai
  // folder it lies in. Its include of battle/ai therefore goes up and is reported, while the
  // include back from battle/ai in the next file goes down and passes.
  WriteFile(tree.Path() / "battle/units/ai/IAI.hpp", "#include \"battle/ai/AIBehaviourGraph.hpp\"\n");
  WriteFile(tree.Path() / "battle/ai/AIBehaviourGraph.cpp",
        "#include \"battle/units/ai/IAI.hpp\"\n#include \"stages/run/StageService.hpp\"\n");
  WriteFile(tree.Path() / "battle/stats/Value.hpp", "#include \"battle/BattleTypes.hpp\"\n");
  // Files directly in battle/ form the layer `battle`, which may include the sub-folders. The
  // opposite direction, planted in Value.hpp above, is reported, since through `battle` a low
  // sub-folder could reach the ones over it.
  WriteFile(tree.Path() / "battle/BattleTypes.cpp", "#include \"battle/ai/UnitAITypes.hpp\"\n");
  // A sub-folder nobody placed yet.
  WriteFile(tree.Path() / "battle/loot/Drop.cpp", "#include \"battle/stats/Value.hpp\"\n");
  WriteFile(tree.Path() / "economy/gacha/Entry.cpp",
        "#include \"battle/cards/UnitCardConfig.hpp\"\n#include \"battle/units/BoardUnit.hpp\"\n");
  // The same include that fails in economy passes here, as stages lies above the whole battle.
  WriteFile(tree.Path() / "stages/run/Summon.cpp", "#include \"battle/units/BoardUnit.hpp\"\n");

  const ScanResult result = ScanLayeredFolders(tree.Path());

  EXPECT_EQ(result.filesScanned, 8);
  EXPECT_EQ(Describe(result),
            (std::vector<std::string>{
                "battle/ai/AIBehaviourGraph.cpp:2: battle may not include stages: #include \"stages/run/StageService.hpp\"",
                "battle/cards/UnitCard.cpp:3: battle/cards may not include battle/units: #include \"battle/units/BoardUnit.hpp\"",
                "battle/loot/Drop.cpp:1: battle/loot may not include battle/stats: #include \"battle/stats/Value.hpp\"",
                "battle/stats/Value.hpp:1: battle/stats may not include battle: #include \"battle/BattleTypes.hpp\"",
                "battle/units/ai/IAI.hpp:1: battle/units may not include battle/ai: #include \"battle/ai/AIBehaviourGraph.hpp\"",
                "economy/gacha/Entry.cpp:2: economy may not include battle/units: #include \"battle/units/BoardUnit.hpp\"",
            }));
}

// Both ends are layer names in the form LayerOf returns, `battle/units` and not a path such as
// battle/units/ai/IAI.hpp. That is also what the scan hands to MayInclude.
TEST(Layering, EachBattleSubFolderMayIncludeOnlyThoseBelowIt) {
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  // Many edges stand here in both directions, or next to a neighbour that is refused, so a row
  // that allows too much fails as surely as one that allows too little. For example,
  // battle/effects may include battle/effect_configs, but battle/effect_configs may not include
  // battle/effects.
  const Case cases[] = {
      // The stage contracts sit under the rules, the rules under the cards, the cards under the
      // simulation.
      {"battle/stage_link", "battle/teams", true},
      {"battle/stage_link", "battle/cards", false},
      {"battle/stage_link", "battle/units", false},
      {"battle/attributes", "battle/stage_link", true},
      {"battle/attributes", "battle/stats", true},
      {"battle/attributes", "battle/locator", false},
      {"battle/combat_actions", "battle/attributes", true},
      {"battle/combat_actions", "battle/entities", false},
      {"battle/effect_configs", "battle/locator", true},
      {"battle/effect_configs", "battle/ability_configs", false},
      {"battle/effect_configs", "battle/effects", false},
      {"battle/ability_configs", "battle/effect_configs", true},
      {"battle/ability_configs", "battle/cards", false},
      {"battle/ability_configs", "battle/abilities", false},
      {"battle/cards", "battle/combat_actions", true},
      {"battle/cards", "battle/locator", true},
      {"battle/cards", "battle/ability_configs", true},
      {"battle/cards", "battle/entities", false},
      {"battle/cards", "battle/units", false},
      {"battle/entities", "battle/cards", true},
      {"battle/entities", "battle/effects", false},
      {"battle/effects", "battle/entities", true},
      {"battle/effects", "battle/effect_configs", true},
      {"battle/effects", "battle/units", false},
      {"battle/units", "battle/cards", true},
      {"battle/units", "battle/abilities", false},
      {"battle/abilities", "battle/units", true},
      {"battle/abilities", "battle/ai", false},
      {"battle/ai", "battle/units", true},
      {"battle/ai", "battle/graph", true},
      {"battle/stats", "battle/graph", false},
      {"battle/teams", "battle/attributes", false},
      // The battle's own registration sees every sub-folder and none sees it; an unknown
      // sub-folder is held apart both ways.
      {"battle", "battle/ai", true},
      {"battle/ai", "battle", false},
      {"battle/loot", "battle/stats", false},
      {"battle/ai", "battle/loot", false},
      {"battle/units", "battle/units", true},
      // From outside: the economy sees the cards only; the layers above the battle see all of it.
      {"economy", "battle/cards", true},
      {"economy", "battle/units", false},
      {"economy", "battle/stage_link", false},
      {"stages", "battle/units", true},
      {"battle_view", "battle/ai", true},
      {"battle/units", "stages", false},
      {"presentation", "battle/cards", false},
      {"battle/cards", "economy", false},
  };
  // EXPECT lets the loop go on, so one run shows all wrong edges. The streamed pair is needed to
  // tell them apart, as the comparison itself prints just true and false.
  for (const Case& c : cases) {
    EXPECT_EQ(MayInclude(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
  }
  // The scan passes LayerOf's results on to MayInclude, so both have to cut a path alike. A file
  // directly in battle/ gives `battle` and no layer named after the file, stages has no
  // sub-layers, and a first folder that is no layer comes back as it stands.
  EXPECT_EQ(LayerOf("battle/units/ai/IAI.hpp"), "battle/units");
  EXPECT_EQ(LayerOf("battle/BattleTypes.hpp"), "battle");
  EXPECT_EQ(LayerOf("stages/run/StageService.hpp"), "stages");
  EXPECT_EQ(LayerOf("nlohmann/json.hpp"), "nlohmann");
}

// Lists the immediate sub-folders, in the `battle/cards` form the rows use; a deeper folder such
// as battle/units/ai belongs to its parent's layer and needs no row. A folder counts even when it
// holds no source file. The result is sorted because directory_iterator gives no fixed order.
std::vector<std::string> SubFoldersOnDisk(const std::string& top) {
  std::vector<std::string> onDisk;
  for (const auto& entry : fs::directory_iterator(SourceRoot() / top)) {
    if (entry.is_directory()) onDisk.push_back(top + "/" + entry.path().filename().generic_string());
  }
  std::sort(onDisk.begin(), onDisk.end());
  return onDisk;
}

// Takes the rows by value, so sorting them does not disturb the caller's list.
std::vector<std::string> Sorted(std::vector<std::string> rows) {
  std::sort(rows.begin(), rows.end());
  return rows;
}

// A sub-folder added without a row includes nothing of the battle and nothing includes it; a
// row left behind by a removed folder would let a new folder of that name in unplaced.
TEST(Layering, EveryBattleSubFolderHasARowAndEveryRowAFolder) {
  // Comparing the two sorted lists whole catches a missing row, a leftover row and a row entered
  // twice in one check.
  EXPECT_EQ(SubFoldersOnDisk("battle"), Sorted(BattleFolders()));
}

// The same for the engine layer's sub-folders.
TEST(Layering, EveryPlatformSubFolderHasARowAndEveryRowAFolder) {
  // Files directly in platform/, such as BuildFeatures.hpp, are no directories, so the layer
  // `platform` must not appear among these rows.
  EXPECT_EQ(SubFoldersOnDisk("platform"), Sorted(PlatformFolders()));
}

// Both ends of an edge inside the engine share the top-level folder, so the reports name
// sub-folders. Nine files are planted and five of them break a rule; SceneManager.hpp,
// SdlVideoDriver.cpp, Format.cpp and Boot.cpp hold edges that must stay allowed.
TEST(Layering, IncludesInsideTheEngineAreNamedByItsSubFolders) {
  TempFolder tree;
  // Content that registers the modules above it, and the loop reaching up into the core.
  WriteFile(tree.Path() / "platform/content/PlatformTypes.cpp",
        "#include \"platform/content/ContentTypes.hpp\"\n"
        "#include \"platform/core/TypeRegistry.hpp\"\n"
        "#include \"platform/ui/UiTypes.hpp\"\n");
  WriteFile(tree.Path() / "platform/loop/Application.cpp",
        "#include \"platform/async/Task.hpp\"\n#include \"platform/core/AppInfo.hpp\"\n");
  // The allowed direction of the edge that Application.cpp breaks: the core lies over the loop.
  WriteFile(tree.Path() / "platform/core/SceneManager.hpp", "#include \"platform/loop/FrameLoop.hpp\"\n");
  WriteFile(tree.Path() / "platform/math/Rect.hpp", "#include \"platform/core/Vector.hpp\"\n");
  // The drivers' own sub-folders are the drivers; the build switches are below every sub-folder.
  WriteFile(tree.Path() / "platform/drivers/sdl/SdlVideoDriver.cpp",
        "#include \"platform/BuildFeatures.hpp\"\n#include \"platform/runtime/EngineRuntime.hpp\"\n");
  // The header lies two folders down, yet the edge is reported as platform/drivers, because
  // LayerOf stops at the second part. The header is still printed in full, so the include can be
  // found.
  WriteFile(tree.Path() / "platform/runtime/EngineRuntime.cpp", "#include \"platform/drivers/sdl/SdlVideoDriver.hpp\"\n");
  WriteFile(tree.Path() / "platform/text/Format.cpp", "#include \"platform/BuildFeatures.hpp\"\n");
  // A sub-folder nobody placed yet.
  WriteFile(tree.Path() / "platform/gpu/Shader.cpp", "#include \"platform/core/Object.hpp\"\n");
  // The game sees every part of the engine.
  WriteFile(tree.Path() / "app_core/Boot.cpp", "#include \"platform/drivers/IVideoDriver.hpp\"\n");

  const ScanResult result = ScanLayeredFolders(tree.Path());

  EXPECT_EQ(result.filesScanned, 9);
  EXPECT_EQ(Describe(result),
            (std::vector<std::string>{
                "platform/content/PlatformTypes.cpp:3: platform/content may not include platform/ui: #include \"platform/ui/UiTypes.hpp\"",
                "platform/gpu/Shader.cpp:1: platform/gpu may not include platform/core: #include \"platform/core/Object.hpp\"",
                "platform/loop/Application.cpp:2: platform/loop may not include platform/core: #include \"platform/core/AppInfo.hpp\"",
                "platform/math/Rect.hpp:1: platform/math may not include platform/core: #include \"platform/core/Vector.hpp\"",
                "platform/runtime/EngineRuntime.cpp:1: platform/runtime may not include platform/drivers: #include \"platform/drivers/sdl/SdlVideoDriver.hpp\"",
            }));
}

TEST(Layering, EachPlatformSubFolderMayIncludeOnlyThoseBelowIt) {
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  // The folder test above checks that a sub-folder has a row, not what the row allows. A new
  // sub-folder therefore needs pairs here as well, at least one for a layer it may include and one
  // for a layer it may not.
  const Case cases[] = {
      // The foundations include none of the engine above them.
      {"platform/async", "platform/log", true},
      {"platform/log", "platform/async", false},
      {"platform/math", "platform/core", false},
      {"platform/text", "platform/loop", false},
      {"platform/os", "platform/net", false},
      // Tasks, then the loop; the device's services over the loop; the core over all three.
      {"platform/loop", "platform/async", true},
      {"platform/loop", "platform/os", true},
      {"platform/async", "platform/loop", false},
      {"platform/loop", "platform/core", false},
      {"platform/loop", "platform/net", false},
      {"platform/net", "platform/loop", true},
      {"platform/storage", "platform/loop", true},
      {"platform/storage", "platform/core", false},
      {"platform/core", "platform/loop", true},
      {"platform/core", "platform/async", true},
      {"platform/core", "platform/content", false},
      // Content over the core, the modules over content, none of them under another's types.
      {"platform/content", "platform/core", true},
      {"platform/content", "platform/storage", true},
      {"platform/content", "platform/render", false},
      {"platform/content", "platform/ui", false},
      {"platform/content", "platform/runtime", false},
      {"platform/render", "platform/content", true},
      {"platform/input", "platform/physics", true},
      {"platform/input", "platform/render", true},
      {"platform/physics", "platform/input", false},
      {"platform/animation", "platform/render", true},
      {"platform/render", "platform/animation", false},
      {"platform/render", "platform/ui", false},
      // The UI and localisation over the modules, the vendors' kits over those.
      {"platform/ui", "platform/input", true},
      {"platform/ui", "platform/localization", false},
      {"platform/localization", "platform/content", true},
      {"platform/ui", "platform/sdk", false},
      {"platform/sdk", "platform/net", true},
      {"platform/sdk", "platform/storage", true},
      {"platform/sdk", "platform/runtime", false},
      // The runtime knows every module; only the drivers sit above it.
      {"platform/runtime", "platform/ui", true},
      {"platform/runtime", "platform/sdk", true},
      {"platform/runtime", "platform/drivers", false},
      {"platform/drivers", "platform/runtime", true},
      {"platform/drivers", "platform/storage", true},
      {"platform/os", "platform/drivers", false},
      // The build switches directly in platform/ are below every sub-folder; an unknown
      // sub-folder is held apart both ways.
      {"platform/render", "platform", true},
      {"platform/text", "platform", true},
      {"platform", "platform/text", false},
      {"platform/gpu", "platform/core", false},
      {"platform/drivers", "platform/gpu", false},
      {"platform/gpu", "platform", false},
      // Across the top-level folders nothing changes: the game sees all of the engine, the
      // engine nothing of the game.
      {"app_core", "platform/drivers", true},
      {"battle/units", "platform/ui", true},
      {"platform/ui", "app_core", false},
      {"platform/runtime", "battle/units", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MayInclude(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
  }
  // The drivers' own folders fold into platform/drivers, so sdl needs no row. BuildFeatures.hpp
  // has to give plain `platform`, the layer the sub-folders are allowed to include.
  EXPECT_EQ(LayerOf("platform/drivers/sdl/SdlAudioDriver.cpp"), "platform/drivers");
  EXPECT_EQ(LayerOf("platform/core/Object.hpp"), "platform/core");
  EXPECT_EQ(LayerOf("platform/BuildFeatures.hpp"), "platform");
}

TEST(Layering, EachBattleViewSubFolderMayIncludeOnlyThoseBelowIt) {
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  // One chain is checked step by step in both directions: units over overhead, overhead over
  // board, board over arena. The HUD and overhead both stand on the board, but overhead may not
  // include the HUD.
  const Case cases[] = {
      // The HUD builds on the board and the card faces; the board knows nothing of the HUD or of
      // the canvases over units, and the arena's look knows nothing of the board.
      {"battle_view/hud", "battle_view/board", true},
      {"battle_view/hud", "battle_view/cards", true},
      {"battle_view/board", "battle_view/hud", false},
      {"battle_view/board", "battle_view/overhead", false},
      {"battle_view/board", "battle_view/arena", true},
      {"battle_view/arena", "battle_view/board", false},
      {"battle_view/overhead", "battle_view/board", true},
      {"battle_view/overhead", "battle_view/hud", false},
      {"battle_view/overhead", "battle_view/units", false},
      {"battle_view/units", "battle_view/overhead", true},
      {"battle_view/cards", "battle_view/hud", false},
      {"battle_view/hud", "battle_view/run", false},
      // The registration beside the installer sees every sub-folder and none sees it; an
      // unknown sub-folder is held apart both ways.
      {"battle_view", "battle_view/hud", true},
      {"battle_view/hud", "battle_view", false},
      {"battle_view/loot", "battle_view/cards", false},
      {"battle_view/hud", "battle_view/loot", false},
      // Between layers the sub-folders change nothing.
      {"battle_view/board", "stages", true},
      {"battle_view/hud", "meta_view", false},
      {"meta_view", "battle_view/cards", true},
      {"qa_tools", "battle_view/overhead", true},
      {"stages", "battle_view/board", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MayInclude(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
  }
  // meta_view stays one layer although its files lie in sub-folders too, so includes within it
  // cannot be told apart by this check.
  EXPECT_EQ(LayerOf("battle_view/hud/EndGamePopupView.hpp"), "battle_view/hud");
  EXPECT_EQ(LayerOf("battle_view/BoardTypes.hpp"), "battle_view");
  EXPECT_EQ(LayerOf("meta_view/hub/HubView.hpp"), "meta_view");
}

TEST(Layering, ABattleViewIncludeAgainstTheOrderIsReportedByItsSubFolders) {
  TempFolder tree;
  WriteFile(tree.Path() / "battle_view/board/Grid.cpp",
        "#include \"battle_view/board/Grid.hpp\"\n"
        "#include \"battle_view/arena/PhysicsLayer.hpp\"\n"
        "#include \"battle_view/hud/SummonUnitView.hpp\"\n");
  WriteFile(tree.Path() / "battle_view/hud/Popup.cpp",
        "#include \"battle_view/board/Grid.hpp\"\n#include \"meta_view/hub/HubView.hpp\"\n");
  // This file and the next plant both directions between a sub-folder and the files beside the
  // sub-folders: arena to `battle_view` is refused, `battle_view` to hud passes.
  WriteFile(tree.Path() / "battle_view/arena/Tint.hpp", "#include \"battle_view/BoardTypes.hpp\"\n");
  WriteFile(tree.Path() / "battle_view/BoardTypes.cpp", "#include \"battle_view/hud/Popup.hpp\"\n");
  // The reverse of Popup.cpp's second include. It passes and just adds to the count of files.
  WriteFile(tree.Path() / "meta_view/hub/HubView.cpp", "#include \"battle_view/hud/Popup.hpp\"\n");

  const ScanResult result = ScanLayeredFolders(tree.Path());

  EXPECT_EQ(result.filesScanned, 5);
  EXPECT_EQ(Describe(result),
            (std::vector<std::string>{
                "battle_view/arena/Tint.hpp:1: battle_view/arena may not include battle_view: #include \"battle_view/BoardTypes.hpp\"",
                "battle_view/board/Grid.cpp:3: battle_view/board may not include battle_view/hud: #include \"battle_view/hud/SummonUnitView.hpp\"",
                "battle_view/hud/Popup.cpp:2: battle_view may not include meta_view: #include \"meta_view/hub/HubView.hpp\"",
            }));
}

// As for the battle: a battle-screen sub-folder needs its row to include or be included.
TEST(Layering, EveryBattleViewSubFolderHasARowAndEveryRowAFolder) {
  // directory_iterator throws when the folder is missing, so a renamed battle_view fails the test
  // and is not taken for an empty list.
  const fs::path battleView = SourceRoot() / "battle_view";
  std::vector<std::string> onDisk;
  for (const auto& entry : fs::directory_iterator(battleView)) {
    if (entry.is_directory()) onDisk.push_back("battle_view/" + entry.path().filename().generic_string());
  }
  std::sort(onDisk.begin(), onDisk.end());
  std::vector<std::string> rows = BattleViewFolders();
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(onDisk, rows);
}

TEST(Layering, EachLayerMayIncludeOnlyThoseBelowIt) {
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  // The layers do not form a single line. presentation and battle both stand on persistence, yet
  // presentation may not include battle; battle_view may include both stages and presentation and
  // so joins the two sides. A folder that is no layer, such as nlohmann, passes, while tests and
  // apps are refused to the layers below them.
  const Case cases[] = {
      {"platform", "platform", true},       {"platform", "app_core", false},
      {"app_core", "platform", true},       {"app_core", "persistence", false},
      {"persistence", "app_core", true},    {"persistence", "battle", false},
      {"battle", "persistence", true},      {"battle", "stages", false},
      {"stages", "battle", true},           {"stages", "presentation", false},
      {"presentation", "persistence", true}, {"presentation", "battle", false},
      {"battle_view", "stages", true},      {"battle_view", "presentation", true},
      {"battle_view", "economy", true},    {"economy", "persistence", true},
      {"economy", "presentation", false},   {"meta_view", "economy", true},
      {"meta_view", "battle_view", true},   {"meta_view", "services", true},
      {"services", "persistence", true},    {"services", "economy", false},
      {"services", "battle", false},        {"economy", "services", true},
      {"qa_tools", "services", true},       {"qa_tools", "meta_view", true},
      {"battle", "tests", false},           {"platform", "apps", false},
      {"battle", "nlohmann", true},         {"tests", "stages", true},
      {"apps", "qa_tools", true},           {"bench", "stages", true},
      {"economy", "battle", true},          {"battle", "economy", false},
      {"economy", "stages", false},         {"stages", "economy", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MayInclude(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
  }
}

}  // namespace
}  // namespace Vantorel::Testing::Layering
