/*
 * Walks the working groups of a box once and gathers a text for each problem instead of stopping
 * at the first, so an empty result means that none of these checks failed.
 */
#include "economy/gacha/GachaBoxValidation.hpp"

#include <algorithm>

namespace BrannicGames::Gacha {

std::vector<std::string> GachaBoxValidation::FindProblems(GachaBoxConfig& box,
                                                          const std::vector<std::string>& knownPityCounterIds) {
  std::vector<std::string> problems;
  const std::string boxText = "The gacha box '" + box.name() + "'";
  bool anyPositiveWeight = false;
  for (const auto& group : box.ResultGroups()) {
    if (!group) {
      problems.push_back(boxText + " has an empty result group slot");
      // Nothing more can be asked of an empty slot; the checks below would dereference null.
      continue;
    }
    const std::string groupText = boxText + " group '" + group->name() + "'";
    // Selection ids let a group be drawn even at weight 0, so it needs entries just as a weighted
    // group does.
    const bool forcible = !group->SelectionPityCounterIds().empty();
    if (group->Weight() > 0) anyPositiveWeight = true;
    if (forcible && group->Weight() <= 0) problems.push_back(groupText + " can be forced by pity counters but has no weight");
    if ((forcible || group->Weight() > 0) && group->ResultEntries().empty())
      problems.push_back(groupText + " can be drawn but has no result entries");
    for (const std::string& id : group->SelectionPityCounterIds()) {
      if (std::find(knownPityCounterIds.begin(), knownPityCounterIds.end(), id) == knownPityCounterIds.end())
        problems.push_back((groupText + " selects by the unknown pity counter '").append(id).append("'"));
    }
  }
  // A box without groups is reported here too, since the flag then stays false.
  if (!anyPositiveWeight) problems.push_back(boxText + " has no result group with a positive weight");
  return problems;
}

}  // namespace BrannicGames::Gacha
