#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/layering/AllowedIncludes.hpp"
#include "tests/layering/IncludeScan.hpp"
#include "tests/layering/SourceRoot.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing::Layering {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Describe(const ScanResult& result) {
  std::vector<std::string> lines;
  for (const ForbiddenInclude& include : result.forbidden) lines.push_back(include.Describe());
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST(Layering, NoSourceOfTheEngineOrAGameSubsystemIncludesAcrossAForbiddenEdge) {
  const fs::path root = SourceRoot();
  ASSERT_TRUE(fs::is_regular_file(root / "platform/core/GameObject.hpp")) << root;
  ASSERT_TRUE(fs::is_regular_file(root / "battle/units/BoardUnit.cpp")) << root;

  const ScanResult result = ScanLayeredFolders(root);

  EXPECT_GT(result.filesScanned, 500);
  EXPECT_TRUE(result.forbidden.empty()) << Joined(Describe(result));
}

TEST(Layering, EachForbiddenIncludeIsReportedWithItsFileLineAndEdge) {
  TempFolder tree;
  Write(tree.Path() / "app_core/logger/Logger.cpp",
        "#include \"app_core/logger/Logger.hpp\"\n"
        "#  include \"persistence/database/TableSchema.hpp\"\n");
  Write(tree.Path() / "battle/units/Unit.cpp",
        "#include \"battle/units/Unit.hpp\"\n"
        "\n"
        "#include <vector>\n"
        "#include <nlohmann/json.hpp>\n"
        "#include \"app_core/logger/ILogger.hpp\"\n"
        "#include \"stages/cards/UnitCard.hpp\"\n"
        "#include <stages/grid/GridController.hpp>\n"
        "#include \"tests/support/EngineHost.hpp\"\n");
  Write(tree.Path() / "platform/core/Object.hpp", "#pragma once\n\n#include \"app_core/AppCoreTypes.hpp\"\n");
  Write(tree.Path() / "stages/Stage.cpp", "#include \"battle/cards/UnitCard.hpp\"\n");
  // Outside the layers: not read at all.
  Write(tree.Path() / "tests/battle/UnitTests.cpp", "#include \"stages/cards/UnitCard.hpp\"\n");
  Write(tree.Path() / "battle/units/notes.txt", "#include \"stages/cards/UnitCard.hpp\"\n");

  const ScanResult result = ScanLayeredFolders(tree.Path());

  EXPECT_EQ(result.filesScanned, 4);
  EXPECT_EQ(Describe(result),
            (std::vector<std::string>{
                "app_core/logger/Logger.cpp:2: app_core may not include persistence: "
                "#include \"persistence/database/TableSchema.hpp\"",
                "battle/units/Unit.cpp:6: battle may not include stages: #include \"stages/cards/UnitCard.hpp\"",
                "battle/units/Unit.cpp:7: battle may not include stages: #include \"stages/grid/GridController.hpp\"",
                "battle/units/Unit.cpp:8: battle may not include tests: #include \"tests/support/EngineHost.hpp\"",
                "platform/core/Object.hpp:3: platform may not include app_core: #include \"app_core/AppCoreTypes.hpp\"",
            }));
}

TEST(Layering, EachLayerMayIncludeOnlyThoseBelowIt) {
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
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
