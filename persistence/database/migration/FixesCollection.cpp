/*
 * Groups data fixes by package and version text and lists a package's versions in semantic order.
 * The maps serve lookup, while separate vectors keep the order of first discovery, which maps
 * sorted by text would lose. Version texts are parsed only when listed, so AddFix accepts a
 * malformed one and the listing throws.
 */
#include "persistence/database/migration/FixesCollection.hpp"

#include <algorithm>
#include <stdexcept>

#include "persistence/database/migration/SemanticVersion.hpp"

namespace BrannicGames::Database {

void FixesCollection::AddFix(const std::string& package, const std::string& version, DataMigrationMethod method) {
  auto [found, added] = fixes_.try_emplace(package);
  if (added) packages_.push_back(package);
  auto& entry = found->second;
  auto [methods, newVersion] = entry.methods.try_emplace(version);
  if (newVersion) entry.versions.push_back(version);
  methods->second.push_back(std::move(method));
}

std::vector<std::string> FixesCollection::GetFixesFor(const std::string& package) const {
  auto found = fixes_.find(package);
  if (found == fixes_.end()) return {};
  std::vector<std::pair<SemanticVersion, std::string>> parsed;
  for (const auto& text : found->second.versions) parsed.emplace_back(SemanticVersion::Parse(text), text);
  // Sorted by parsed value, since as text "1.10.0" would come before "1.9.0". "1.2" and "1.2.0"
  // compare equal but stay two entries, each with its own methods.
  std::stable_sort(parsed.begin(), parsed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> versions;
  versions.reserve(parsed.size());
  for (auto& [version, text] : parsed) versions.push_back(std::move(text));
  return versions;
}

const std::vector<DataMigrationMethod>& FixesCollection::GetFixesFor(const std::string& package,
                                                                     const std::string& version) const {
  // Static, so the returned reference stays valid when nothing matches.
  static const std::vector<DataMigrationMethod> none;
  auto found = fixes_.find(package);
  if (found == fixes_.end()) return none;
  auto methods = found->second.methods.find(version);
  return methods == found->second.methods.end() ? none : methods->second;
}

}  // namespace BrannicGames::Database
