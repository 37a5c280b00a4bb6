/*
 * Turns a list of installer declarations into readable problem lines, where an empty result means
 * nothing was found. Both public checks rest on one lookup that scans the list for the installers
 * providing a type, and the declaration check adds a depth-first walk for cycles over the same
 * lookup. Installers are handled by raw pointer and told apart by address, so entries must not be
 * null and must outlive the call.
 */
#include "tests/game/startup/InstallerChecks.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace Vantorel::Testing {
namespace {

using ServiceLocator::InstallerDeclaration;

// The result follows the order of the list, which keeps messages such as "by core, save" stable.
std::vector<const InstallerDeclaration*> ProvidersOf(const InstallerList& installers, std::type_index type) {
  std::vector<const InstallerDeclaration*> providers;
  for (const auto* installer : installers) {
    for (const auto& provided : installer->Provides()) {
      if (provided == type) providers.push_back(installer);
    }
  }
  return providers;
}

std::string InstallerNames(const std::vector<const InstallerDeclaration*>& installers) {
  std::string names;
  for (const auto* installer : installers) names += (names.empty() ? "" : ", ") + installer->Subsystem();
  return names;
}

// Being a set, this names a type once however many installers provide it, so a duplicate gives one
// problem line, not one for each provider.
std::set<std::type_index> AllProvided(const InstallerList& installers) {
  std::set<std::type_index> provided;
  for (const auto* installer : installers) provided.insert(installer->Provides().begin(), installer->Provides().end());
  return provided;
}

// Each cycle once, found by a depth-first walk over "needs something that one provides".
void FindCycles(const InstallerList& installers, std::vector<std::string>& problems) {
  std::map<const InstallerDeclaration*, std::set<const InstallerDeclaration*>> edges;
  for (const auto* installer : installers) {
    for (const auto& need : installer->Needs()) {
      for (const auto* provider : ProvidersOf(installers, need)) {
        // An installer's need of its own type makes no edge. DeclarationProblems reports that case
        // itself, and an edge here would add a second line, "economy -> economy", for the same
        // mistake.
        if (provider != installer) edges[installer].insert(provider);
      }
    }
  }
  // Unvisited must stay first: marks[...] creates a missing entry with the value zero, which has
  // to mean not yet visited.
  enum class Mark { Unvisited, OnPath, Done };
  std::map<const InstallerDeclaration*, Mark> marks;
  std::vector<const InstallerDeclaration*> path;
  std::function<void(const InstallerDeclaration*)> visit = [&](const InstallerDeclaration* installer) {
    marks[installer] = Mark::OnPath;
    path.push_back(installer);
    // The recursive visit may add entries to edges while this loop runs over one of them. A
    // std::map leaves existing elements in place on insertion; a container that moves them would
    // break the loop.
    for (const auto* next : edges[installer]) {
      if (marks[next] == Mark::OnPath) {
        std::string cycle;
        // Starting at next cuts off the way into the cycle: with the path tools, economy, stages
        // and next being economy, the text becomes "economy -> stages -> economy".
        for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) cycle += (*it)->Subsystem() + " -> ";
        problems.push_back("the needs form a cycle: " + cycle + next->Subsystem());
      } else if (marks[next] == Mark::Unvisited) {
        visit(next);
      }
    }
    path.pop_back();
    // Done differs from OnPath so that an installer reached by two routes, such as a logger needed
    // by both save and economy, is neither walked again nor taken for a cycle.
    marks[installer] = Mark::Done;
  };
  for (const auto* installer : installers) {
    if (marks[installer] == Mark::Unvisited) visit(installer);
  }
}

}  // namespace

std::string ReadableTypeName(std::type_index type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  // If demangling fails, the raw name is used. The returned string copies the characters before
  // the buffer is freed.
  return status == 0 && demangled ? demangled.get() : type.name();
}

std::vector<std::string> DeclarationProblems(const InstallerList& installers) {
  std::vector<std::string> problems;
  for (const auto& type : AllProvided(installers)) {
    const auto providers = ProvidersOf(installers, type);
    if (providers.size() > 1) problems.push_back(ReadableTypeName(type) + " is provided more than once: by " + InstallerNames(providers));
  }
  for (const auto* installer : installers) {
    for (const auto& need : installer->Needs()) {
      const auto providers = ProvidersOf(installers, need);
      if (providers.empty()) {
        problems.push_back(installer->Subsystem() + " needs " + ReadableTypeName(need) + ", which no installer provides");
      } else if (std::find(providers.begin(), providers.end(), installer) != providers.end()) {
        problems.push_back(installer->Subsystem() + " needs " + ReadableTypeName(need) +
                           ", which it provides itself: a need is what it takes from the others");
      }
    }
  }
  FindCycles(installers, problems);
  return problems;
}

std::vector<std::string> RegistrationProblems(const InstallerList& installers, const std::vector<std::type_index>& registered) {
  std::vector<std::string> problems;
  for (const auto& type : registered) {
    const auto providers = ProvidersOf(installers, type);
    if (providers.empty()) problems.push_back(ReadableTypeName(type) + " is registered, but no installer declares it");
  }
  const std::set<std::type_index> present(registered.begin(), registered.end());
  for (const auto* installer : installers) {
    for (const auto& type : installer->Provides()) {
      if (!present.contains(type)) {
        problems.push_back(installer->Subsystem() + " declares " + ReadableTypeName(type) + ", which start-up never registered");
      }
    }
  }
  return problems;
}

}  // namespace Vantorel::Testing
