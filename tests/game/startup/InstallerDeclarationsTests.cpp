/*
 * Applies the declaration checks to the game's real installers, then tries both checks on small
 * made-up sets. Each made-up case carries its installers, the types supposedly registered and a
 * piece of the expected message. The findings of the two checks are joined, so a case also fails
 * when the other check reports something unexpected.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "app_core/service_locator/InstallerDeclaration.hpp"
#include "game/startup/StartupInstallers.hpp"
#include "tests/game/startup/InstallerChecks.hpp"

namespace Vantorel::Testing {
namespace {

using ServiceLocator::InstallerDeclaration;
using ::testing::HasSubstr;

// The installers the game starts with, as start-up calls them: each subsystem once, every service
// from one of them, every need met by another, and no subsystem waiting on itself through others.
TEST(InstallerDeclarations, TheGamesInstallersProvideEachServiceOnceAndTheirNeedsAreMetWithoutACycle) {
  const auto installers = ::ServicesInitializer::StartupInstallers();
  EXPECT_THAT(DeclarationProblems(installers), ::testing::IsEmpty());
  std::set<std::string> subsystems;
  for (const auto* installer : installers) {
    // The insertion fails for a name already in the set. The comparison below cannot notice a
    // repeated subsystem, because the set has dropped it by then.
    EXPECT_TRUE(subsystems.insert(installer->Subsystem()).second) << installer->Subsystem() << " has two installers";
  }
  EXPECT_THAT(subsystems, ::testing::UnorderedElementsAre("app_core", "persistence", "services", "battle", "economy",
                                                          "stages", "presentation", "battle_view", "meta_view",
                                                          "qa_tools"));
}

// Empty types that serve only as distinct type indexes. Their names do show up in the messages,
// but demangled with the enclosing namespaces in front, so the expected texts start at the bare
// name, as in "Cards is registered", and are matched as substrings.
struct Logger {};
struct Database {};
struct Shop {};
struct Cards {};

struct PlantedCase {
  const char* name;
  // The case owns its installers by value; the checks receive pointers to these elements.
  std::vector<InstallerDeclaration> installers;
  std::vector<std::type_index> registered;
  // A part of the one problem expected; empty for a sound set.
  std::string problem;
};

// The faults the checks must see, each planted once, beside sound sets they must pass.
TEST(InstallerDeclarations, ThePlantedFaultsAreEachFoundAndSoundSetsPass) {
  using Decl = InstallerDeclaration;
  // All cases but the last two register exactly the types their installers declare, so
  // RegistrationProblems stays silent and any line comes from DeclarationProblems. In the last two
  // the declarations are sound and only the registration differs. In the cycle through three, the
  // walk starts at core, the first in the list: core needs Shop from economy, economy needs
  // Database from save, and save needs Logger from core, which gives "core -> economy -> save ->
  // core".
  const std::vector<PlantedCase> cases{
      {"a chain of needs",
       {{"core", Decl::Types<Logger>(), {}},
        {"save", Decl::Types<Database>(), Decl::Types<Logger>()},
        {"economy", Decl::Types<Shop>(), Decl::Types<Logger, Database>()}},
       Decl::Types<Logger, Database, Shop>(),
       ""},
      {"an installer that provides nothing",
       {{"core", Decl::Types<Logger>(), {}}, {"tools", {}, {}}},
       Decl::Types<Logger>(),
       ""},
      {"one type from two installers",
       {{"core", Decl::Types<Logger>(), {}}, {"save", Decl::Types<Database, Logger>(), {}}},
       Decl::Types<Logger, Database>(),
       "is provided more than once: by core, save"},
      {"a need nobody provides",
       {{"economy", Decl::Types<Shop>(), Decl::Types<Database>()}},
       Decl::Types<Shop>(),
       "Database, which no installer provides"},
      {"a need of its own",
       {{"economy", Decl::Types<Shop>(), Decl::Types<Shop>()}},
       Decl::Types<Shop>(),
       "which it provides itself"},
      {"two installers needing each other",
       {{"economy", Decl::Types<Shop>(), Decl::Types<Cards>()}, {"stages", Decl::Types<Cards>(), Decl::Types<Shop>()}},
       Decl::Types<Shop, Cards>(),
       "the needs form a cycle: economy -> stages -> economy"},
      {"a cycle through three",
       {{"core", Decl::Types<Logger>(), Decl::Types<Shop>()},
        {"save", Decl::Types<Database>(), Decl::Types<Logger>()},
        {"economy", Decl::Types<Shop>(), Decl::Types<Database>()}},
       Decl::Types<Logger, Database, Shop>(),
       "the needs form a cycle: core -> economy -> save -> core"},
      {"a registration nobody declares",
       {{"core", Decl::Types<Logger>(), {}}},
       Decl::Types<Logger, Cards>(),
       "Cards is registered, but no installer declares it"},
      {"a declaration start-up never registered",
       {{"core", Decl::Types<Logger>(), {}}, {"stages", Decl::Types<Cards>(), {}}},
       Decl::Types<Logger>(),
       "Cards, which start-up never registered"},
  };
  for (const auto& planted : cases) {
    SCOPED_TRACE(planted.name);
    InstallerList installers;
    // The loop variable has to be a reference: the address of a copy would dangle once its
    // iteration ended, before the checks read it.
    for (const auto& installer : planted.installers) installers.push_back(&installer);
    auto problems = DeclarationProblems(installers);
    const auto registration = RegistrationProblems(installers, planted.registered);
    problems.insert(problems.end(), registration.begin(), registration.end());
    if (planted.problem.empty()) {
      EXPECT_THAT(problems, ::testing::IsEmpty());
    } else {
      // A single matcher in ElementsAre demands exactly one problem, so a fault that is reported
      // twice, or that sets off a second check, fails the case.
      EXPECT_THAT(problems, ::testing::ElementsAre(HasSubstr(planted.problem)));
    }
  }
}

}  // namespace
}  // namespace Vantorel::Testing
