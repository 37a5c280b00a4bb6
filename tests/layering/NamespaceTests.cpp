/*
 * Checks the namespace rules both on the real source tree and on small planted inputs with known
 * answers. The tree checks share one scan, built by TreeScan on first use, and compare it with the
 * table in both directions: nothing declared outside a folder's row, and nothing left in a row
 * without a declaration. One test walks the top-level folders itself, because the scan reads only
 * those with a row. The rest feed literal text, a temporary tree or single name pairs to the
 * functions behind the scan.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/layering/AllowedNamespaces.hpp"
#include "tests/layering/NamespaceScan.hpp"
#include "tests/layering/SourceFiles.hpp"
#include "tests/layering/SourceRoot.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing::Layering {
namespace {

namespace fs = std::filesystem;

using Names = std::set<std::string>;

std::string Joined(const std::vector<StrayNamespace>& strays) {
  std::string text;
  for (const StrayNamespace& stray : strays) text += stray.Describe() + "\n";
  return text;
}

// The tree is read once for the tests that look at it.
const NamespaceScanResult& TreeScan() {
  // Initialised on the first call, so the tests do not depend on which of them runs first.
  static const NamespaceScanResult result = ScanNamespaces(SourceRoot());
  return result;
}

TEST(Namespaces, EveryFolderDeclaresOnlyTheNamespacesOfItsRow) {
  // The scan skips folders that do not exist, so a wrong root would give no strays and look like
  // success. This stops the test before that.
  ASSERT_TRUE(fs::is_regular_file(SourceRoot() / "platform/core/GameObject.hpp")) << SourceRoot();

  const NamespaceScanResult& result = TreeScan();

  // Reading no files also yields no strays, so a floor on the count keeps a nearly empty scan from
  // passing.
  EXPECT_GT(result.filesScanned, 2000);
  EXPECT_TRUE(result.strays.empty()) << Joined(result.strays);
}

// A namespace left in a row after its last file moved away would let a new file declare it there
// unnoticed; so would a file left on the list of those with global types.
TEST(Namespaces, EveryNamespaceOfARowIsDeclaredInItsFolder) {
  const NamespaceScanResult& result = TreeScan();
  for (const auto& [file, why] : FilesWithGlobalTypes()) {
    EXPECT_TRUE(result.filesWithGlobalTypes.contains(file)) << file << " defines no type outside every namespace any more";
  }
  for (const auto& [folder, allowed] : AllowedNamespaces()) {
    // One arm is an object in the map and the other a temporary, so the conditional yields a copy,
    // which the const reference keeps alive for the loop body. A folder without an entry counts as
    // declaring nothing.
    const Names& declared = result.declared.contains(folder) ? result.declared.at(folder) : Names{};
    for (const std::string& name : allowed) {
      // An entry ending in "::*" is a pattern, not one namespace, so no declared name could equal
      // it.
      if (name.ends_with("::*")) continue;
      EXPECT_TRUE(declared.contains(name)) << folder << " declares no " << name << " any more: remove it from its row";
    }
  }
}

// A folder of sources without a row would not be read at all.
TEST(Namespaces, EveryTopLevelFolderWithSourcesHasARow) {
  const fs::path root = SourceRoot();
  for (const auto& entry : fs::directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory() || name.starts_with('.') || name.starts_with("build")) continue;
    bool hasSources = false;
    for (const auto& file : fs::recursive_directory_iterator(entry.path())) {
      const std::string extension = file.path().extension().string();
      if (extension == ".cpp" || extension == ".hpp" || extension == ".h") {
        hasSources = true;
        break;
      }
    }
    // Equality checks both directions: sources without a row fail, and so does a row whose folder
    // no longer holds a source.
    EXPECT_EQ(hasSources, AllowedNamespaces().contains(name)) << name;
  }
}

TEST(Namespaces, TheNamespacesASourceDeclaresAreReadFromItsCode) {
  struct Case {
    const char* what;
    const char* source;
    Names declared;
  };
  // The braces and quotes are chosen to mislead a simple reader. In the case on comments and
  // strings, the #define opens a brace that never closes, '{' holds another, and the quote in
  // 1'000 would swallow what follows if taken for the start of a literal. In the first case A
  // itself is absent, because it holds nothing but B.
  const Case cases[] = {
      {"nested and qualified", "namespace A { namespace B { int x; } }\nnamespace A::C { struct S {}; }", {"A::B", "A::C"}},
      {"one namespace holding a type and a function",
       "namespace Vantorel::View::HUB {\nclass HubView : public Engine::Behaviour {\n void Start() override;\n};\n}",
       {"Vantorel::View::HUB"}},
      {"forward declarations only",
       "namespace BrannicGames {\nclass ILogger;\nstruct CreditAmount;\nenum class Teams : int;\n"
       "template <typename T> class Holder;\n}",
       {}},
      {"a forward declaration beside a definition", "namespace A {\nclass B;\nvoid Use(B&);\n}", {"A"}},
      {"an explicit specialisation of another's template",
       "namespace Engine {\ntemplate <>\nstruct FieldCodec<Vantorel::RgbaColor> {\n static void Read();\n};\n}\n"
       "template <>\nstruct std::hash<Engine::InternedString> { size_t operator()() const; };",
       {}},
      {"the anonymous namespace belongs to the one around it",
       "namespace Vantorel::Testing {\nnamespace {\nstruct Fixture {};\n}\n}\nnamespace {\nstruct Local {};\n}",
       {"Vantorel::Testing"}},
      {"aliases and using-directives open nothing",
       "namespace fs = std::filesystem;\nusing namespace Vantorel::Core::Units;\nnamespace { int helper(); }",
       {}},
      {"a type outside every namespace", "class ThrowsOnPress final : public Engine::Behaviour {\n};\nint main() { return 0; }", {std::string(kGlobalNamespace)}},
      {"a function or a template function outside every namespace",
       "template <class T> void Fill(T& t) { struct Local {}; }\nint main() { return 0; }",
       {}},
      {"inline namespaces", "namespace A { inline namespace V1 { int x; } }", {"A::V1"}},
      {"comments, strings and preprocessor lines are not code",
       "// namespace Old { int x; }\n/* namespace Older {\n int y; } */\n#define OPEN namespace Macro {\n"
       "namespace Real {\nconst char* text = \"namespace Quoted { int z; }\";\nconst char* raw = R\"js(namespace Raw { })js\";\n"
       "char brace = '{';\nint big = 1'000;\n}",
       {"Real"}},
      {"a line continued into the preprocessor line", "#define TWO_LINES \\\n  namespace Hidden { int x; }\nnamespace Shown { int y; }", {"Shown"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeclaredNamespaces(c.source), c.declared) << c.what;
  }
}

TEST(Namespaces, EachStrayNamespaceIsReportedWithItsFileAndFolder) {
  TempFolder tree;
  WriteFile(tree.Path() / "meta_view/hub/HubView.hpp",
        "#pragma once\nnamespace Vantorel::View::HUB {\nclass HubView {};\n}\nnamespace Vantorel::Board {\nclass Grid {};\n}\n");
  // The first block only forward-declares a type and would pass alone. The last one declares a
  // function in the same namespace, which makes it a stray, reported once.
  WriteFile(tree.Path() / "battle_view/units/Emitter.hpp",
        "namespace Vantorel::Core::Units { class BoardUnit; }\nnamespace Vantorel::View::Units {\nclass Emitter {};\n}\n"
        "namespace Vantorel::Core::Units {\nvoid Stray();\n}\n");
  WriteFile(tree.Path() / "platform/core/Thing.cpp", "namespace Vantorel { int x; }\nnamespace Engine::Detail { int y; }\n");
  WriteFile(tree.Path() / "tests/meta_view/HubTests.cpp",
        "namespace Vantorel::Testing::MetaView { struct Bed {}; }\nnamespace HubTests { struct Bed {}; }\n"
        "struct GlobalHelper {};\n");
  // Not a source: not read.
  WriteFile(tree.Path() / "meta_view/hub/notes.txt", "namespace Stray { int x; }\n");

  const NamespaceScanResult result = ScanNamespaces(tree.Path());

  EXPECT_EQ(result.filesScanned, 4);
  std::vector<std::string> described;
  for (const StrayNamespace& stray : result.strays) described.push_back(stray.Describe());
  // Strays come out by path, not in the order of writing, and by name within a file: "(global)"
  // precedes "HubTests" because '(' sorts before letters.
  EXPECT_EQ(described, (std::vector<std::string>{
                           "battle_view/units/Emitter.hpp: battle_view may not declare the namespace Vantorel::Core::Units",
                           "meta_view/hub/HubView.hpp: meta_view may not declare the namespace Vantorel::Board",
                           "platform/core/Thing.cpp: platform may not declare the namespace Vantorel",
                           "tests/meta_view/HubTests.cpp: tests may not declare the namespace (global)",
                           "tests/meta_view/HubTests.cpp: tests may not declare the namespace HubTests",
                       }));
}

TEST(Namespaces, AFolderMayDeclareTheNamespacesOfItsRowAndTheTestsAnyBelowTheirRoot) {
  struct Case {
    const char* folder;
    const char* name;
    bool allowed;
  };
  // The tests' row reaches below its root only through a full "::" with a name after it, so
  // Vantorel::TestingX and a bare trailing "::" are refused. Types outside every namespace are
  // refused too, since that permission goes by file and not by folder.
  const Case cases[] = {
      {"platform", "Engine", true},
      {"platform", "Engine::Detail", true},
      {"platform", "Vantorel", false},
      {"battle", "Vantorel::Core::Units", true},
      {"battle", "Vantorel::View::Units", false},
      {"battle_view", "Vantorel::View::Units", true},
      {"meta_view", "Vantorel::View::HUB", true},
      {"meta_view", "Vantorel::View::Units", false},
      {"tests", "Vantorel::Testing", true},
      {"tests", "Vantorel::Testing::MetaView", true},
      {"tests", "Vantorel::Testing::", false},
      {"tests", "Vantorel::TestingX", false},
      {"tests", "Vantorel", false},
      {"tests", "(global)", false},
      {"unknown", "Vantorel", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MayDeclare(c.folder, c.name), c.allowed) << c.folder << ": " << c.name;
  }
}

}  // namespace
}  // namespace Vantorel::Testing::Layering
