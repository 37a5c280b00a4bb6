/*
 * Decides which namespaces the sources of each top-level folder may declare, from tables built
 * into the code. MayDeclare finds the folder's row in AllowedNamespaces and compares the asked
 * name with the row's entries, either whole or, for an entry ending in "::*", by prefix. A second
 * table holds single files with a reason for each; MayDeclare does not consult it, so its answer
 * is the same for every file of a folder. Both tables are built on first use and then only read,
 * so the calls need no set-up and may come in any order.
 */
#include "tests/layering/AllowedNamespaces.hpp"

#include <algorithm>

#include "tests/layering/NamespaceScan.hpp"

namespace Vantorel::Testing::Layering {

// A type the game names with a namespace keeps it (BrannicGames::Database, Vantorel::View::HUB);
// one without goes in the root (Vantorel; Engine for the engine layer). Our own sub-namespaces are few
// and each stays inside its folder: Detail-style internals, and namespaces named after their
// folder or file that hold free functions or keep generic names apart (QATools::ClickUp's REST
// records Board, Folder, Space, Teams). A new namespace needs a row here.
const std::map<std::string, std::vector<std::string>, std::less<>>& AllowedNamespaces() {
  // Rows are independent: a namespace open to one folder is not thereby open to another, so "Mvp"
  // stands under both app_core and persistence. A parent does not bring in its children, nor a
  // child its parent: economy lists "Mvp::PlayerLevel" and still may not declare "Mvp". Add to a
  // folder's existing row instead of writing a second one, since a map keeps a single entry per
  // key and drops the other without an error.
  static const std::map<std::string, std::vector<std::string>, std::less<>> allowed = {
      {"platform",
       {"Engine", "Engine::Async", "Engine::Detail", "Engine::Sdk", "Engine::Tasks", "Engine::TransformTweens",
        "Engine::UINavigation"}},
      {"app_core",
       {"Vantorel", "BrannicGames", "BrannicGames::AppUpdater", "BrannicGames::AsyncTools",
        "BrannicGames::AsyncTools::WaitInstructionExtension", "BrannicGames::BuildSetuper::Runtime",
        "BrannicGames::Internet", "BrannicGames::Toolbox::PrettyPrint", "Constants", "DesignSystem", "FeedbackSystem",
        "FeedbackSystem::DebugActions", "Mvp", "RandomUtils", "ServiceLocator", "System::Metadata", "Vantorel::Core",
        "Vantorel::DataStructures"}},
      {"persistence",
       {"Vantorel", "BrannicGames", "BrannicGames::Clock", "BrannicGames::Database", "BrannicGames::Database::Columns",
        "BrannicGames::Database::DamagedSaveFile", "BrannicGames::Database::Exceptions", "BrannicGames::Database::Requests",
        "BrannicGames::Database::Requests::File", "BrannicGames::Database::Requests::Read",
        "BrannicGames::Database::Requests::Write", "BrannicGames::Database::Tools", "BrannicGames::EpochTime",
        "BrannicGames::EpochTime::TimeCounter", "BrannicGames::EpochTime::TimeFormatting", "BrannicGames::Persistence",
        "BrannicGames::PersistentDataJson", "BrannicGames::PersistentDataJson::Detail", "Mvp", "Vantorel::Persistence"}},
      {"services",
       {"Vantorel", "BrannicGames::Analytics", "BrannicGames::BugReports", "BrannicGames::BugReports::Interfaces",
        "BrannicGames::CMP", "BrannicGames::Currency", "BrannicGames::Firebase", "BrannicGames::Firebase::RecordFields",
        "BrannicGames::PrivacyPolicy", "BrannicGames::PrivacyPolicy::Providers", "BrannicGames::Settings",
        "BrannicGames::UserRevenueAnalytics", "Mvp::LocalNotification", "Notifications"}},
      {"battle",
       {"Vantorel", "Mirefield::RolePlay::Attributes", "Mirefield::RolePlay::Attributes::Detail",
        "Vantorel::Core::Attributes", "Vantorel::Core::CombatActions", "Vantorel::Core::Effects",
        "Vantorel::Core::Effects::Detail", "Vantorel::Core::Entities", "Vantorel::Core::Units", "Vantorel::Core::Units::AI",
        "Vantorel::Core::Units::AI::Tasks", "Vantorel::Core::Units::AI::Tasks::Actions",
        "Vantorel::Core::Units::AI::Tasks::Conditionals", "Vantorel::Core::Units::Teams", "Vantorel::Core::VisualDebug",
        "Vantorel::CoreGameplay", "Vantorel::GraphDetail", "Vantorel::GraphJson"}},
      {"economy",
       {"Vantorel", "BrannicGames", "BrannicGames::Analytics", "BrannicGames::Gacha", "BrannicGames::Gacha::PitySystem",
        "BrannicGames::Persistence", "BrannicGames::Shop", "Energy", "Meta::Gacha", "Mvp::PlayerLevel", "QATools", "Store",
        "System::Gacha"}},
      {"stages", {"Vantorel", "ProgressionSystem"}},
      {"presentation",
       {"Vantorel", "BrannicGames", "BrannicGames::AssetBundleSimplified", "BrannicGames::Configs",
        "BrannicGames::Localization", "BrannicGames::Localization::Migration", "BrannicGames::Persistence",
        "BrannicGames::ScreenFlow", "BrannicGames::ScreenFlow::BackKeyService", "BrannicGames::ScreenFlow::ObjectLock",
        "ScreenFlowExtensions", "Vantorel::AddressablePopup", "Vantorel::View::Audio", "Vantorel::View::Audio::Players",
        "Vantorel::View::Common"}},
      {"battle_view",
       {"Vantorel", "Vantorel::View::Abilities", "Vantorel::View::Animation", "Vantorel::View::Audio",
        "Vantorel::View::Effects", "Vantorel::View::FX", "Vantorel::View::FeedbackSystem", "Vantorel::View::Units",
        "Vantorel::View::Units::Elements"}},
      {"meta_view",
       {"Vantorel", "Meta::Gacha::View", "Vantorel::View", "Vantorel::View::CoreBackKey", "Vantorel::View::Credits",
        "Vantorel::View::Firebase", "Vantorel::View::GDPR", "Vantorel::View::GameInitialization",
        "Vantorel::View::GenericRewards", "Vantorel::View::HUB", "Vantorel::View::Inventory",
        "Vantorel::View::Inventory::Debug", "Vantorel::View::Loading", "Vantorel::View::Paging", "Vantorel::View::Settings",
        "Vantorel::View::Slideshow", "Vantorel::View::Store"}},
      {"qa_tools",
       {"Vantorel", "QATools", "QATools::ClickUp", "QATools::ClickUp::LenientJson", "QATools::ClickUp::SystemInformation",
        "QATools::ClickUp::TaskDescription"}},
      {"game", {"Vantorel", "ServicesInitializer", "System::ServicesInitializer"}},
      {"apps", {"Vantorel"}},
      // The tests' helpers stay out of the game's namespaces and out of the global one, where two
      // test files' helpers of one name would silently be one class.
      {"tests", {"Vantorel::Testing", "Vantorel::Testing::*"}},
      // The benchmarks keep their helpers in the anonymous namespace.
      {"bench", {}},
      {"tools", {"Vantorel::Fuzz"}},
  };
  return allowed;
}

// Exceptions by file instead of by folder: the key is a path below the root, with forward slashes,
// and the value says in words why the file is listed. A file that is moved or renamed needs its
// key changed to match.
const std::map<std::string, std::string, std::less<>>& FilesWithGlobalTypes() {
  static const std::map<std::string, std::string, std::less<>> files = {
      {"platform/text/EnumNames.hpp",
       "its anchor brings the global namespace into the lookup of enum names registered at global scope"},
      {"tests/platform/text/EnumNamesTests.cpp", "registers an enum's names from the global namespace"},
  };
  return files;
}

// The folder must be the bare top-level name: "battle" finds a row, "battle/units" finds none and
// is refused, because nothing here cuts the path down as MayInclude does. The name is the full
// namespace, with its parts joined by "::".
bool MayDeclare(std::string_view folder, std::string_view name) {
  // The map's std::less<> lets find take the string_view as it is; with the default comparison
  // this call would not compile.
  const auto row = AllowedNamespaces().find(folder);
  // An unknown folder is refused, the opposite of MayInclude, which lets a folder without rules
  // include anything. A new top-level folder therefore fails until it has a row. Comparing with
  // end() from a second call is valid because both calls return the same static map.
  if (row == AllowedNamespaces().end()) return false;
  // An empty row, such as the one for bench, matches nothing, so every name is refused there.
  return std::any_of(row->second.begin(), row->second.end(), [&](const std::string& allowed) {
    if (allowed.ends_with("::*")) {
      // Only the star is cut off and the colons stay, so "Vantorel::Testing::*" becomes
      // "Vantorel::Testing::". That admits "Vantorel::Testing::Layering" but not
      // "Vantorel::TestingTools", which merely begins with the same letters.
      const std::string_view below = std::string_view(allowed).substr(0, allowed.size() - 1);  // "A::"
      // Something must follow the colons, and the parent itself lacks them, which is why the tests
      // row lists "Vantorel::Testing" separately. Deeper nesting passes too, since only the
      // beginning is compared.
      return name.starts_with(below) && name.size() > below.size();
    }
    return allowed == name;
  });
}

}  // namespace Vantorel::Testing::Layering
