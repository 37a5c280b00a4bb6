/*
 * Runs a draw over a box's result groups, which exist as a stored list and as a working copy that
 * can be overridden. A natural group is drawn by weight first, then IGachaService raises the pity
 * counters the groups select by. If a counter reaches its threshold, a second group is drawn among
 * those it makes eligible, and the higher priority of the two decides. The chosen group supplies
 * the entry, and its reset counters go back to 0. The order matters because raised counters are
 * not rolled back when a later step throws.
 */
#include "economy/gacha/GachaBoxConfig.hpp"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "app_core/service_locator/GameServices.hpp"
#include "economy/gacha/ListExtensionMethods.hpp"
#include "economy/gacha/NoResultGroupForPityCounterIdsException.hpp"
#include "economy/gacha/WeightedGroupDraw.hpp"
#include "economy/gacha/pity/IGachaService.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/loop/Application.hpp"
#include "platform/text/Format.hpp"

namespace BrannicGames::Gacha {
namespace {

using GroupList = std::vector<std::shared_ptr<GachaResultGroup>>;

// The draw's log for testers. A line's text is built only when the log is kept.
class DrawLog {
 public:
  // Outside a debug build the caller's request is overruled, so Append returns early and Take
  // yields an empty text.
  explicit DrawLog(bool enabled) : enabled_(enabled && Engine::Application::isDebugBuild()) {}

  template <class MakeLine>
  void Append(MakeLine&& makeLine) {
    if (!enabled_) return;
    text_ += makeLine();
    text_ += '\n';
  }
  std::string Take() { return std::move(text_); }

 private:
  bool enabled_;
  std::string text_;
};

// Looks the service up at each call and throws when it is absent, so callers can use the result
// without a null test.
std::shared_ptr<IGachaService> RequireGachaService() {
  auto service = ServiceLocator::GameServices::GetService<IGachaService>();
  if (!service) throw std::logic_error("A gacha box draw needs IGachaService in GameServices");
  return service;
}

std::string GroupDescription(const GachaResultGroup& group) {
  return Engine::Format("{0}Priority: {1} | Weight: {2}", GachaBoxConfig::newLineDash, group.Priority(),
                        group.Weight());
}

// Every selection id of every group, each once, at its first appearance.
std::vector<std::string> CollectSelectionIds(const GroupList& groups) {
  std::vector<std::string> ids;
  for (const auto& group : groups) {
    for (const std::string& id : group->SelectionPityCounterIds()) {
      bool seen = false;
      for (const std::string& kept : ids) seen = seen || kept == id;
      if (!seen) ids.push_back(id);
    }
  }
  return ids;
}

// The groups that share the largest priority among them, in their order.
GroupList HighestPriorityGroups(const GroupList& groups) {
  GroupList kept;
  // A group whose priority is this very minimum is still kept, through the equality test below.
  int32_t highest = std::numeric_limits<int32_t>::min();
  for (const auto& group : groups) {
    // Priorities 1, 2, 2, 0 keep the first group, drop it at the first 2 and end with the two
    // groups of priority 2.
    if (group->Priority() > highest) {
      kept.clear();
      highest = group->Priority();
    }
    if (group->Priority() == highest) kept.push_back(group);
  }
  return kept;
}

void ResetPityCounters(GachaResultGroup& group, DrawLog& log) {
  // A copy, so the loop does not depend on the group's working list while the service handles the
  // resets.
  const std::vector<std::string> ids = group.ResetPityCounterIds();
  for (const std::string& id : ids) RequireGachaService()->ResetPityCounter(id);
  log.Append([&] { return "Reset PityCounterIds: " + ListExtensionMethods::ConcatenateStrings(ids, ", "); });
}

// A group without entries cannot be drawn from; found before any counter is reset.
void RequireEntries(GachaResultGroup& group) {
  if (group.ResultEntries().empty())
    throw std::logic_error("The result group '" + group.name() + "' has no result entries to draw");
}

}  // namespace

GroupList& GachaBoxConfig::ResultGroups() {
  // The vector is copied but the groups are shared, so adding or removing a group here leaves the
  // stored list alone, while changing a group shows in both lists.
  if (!runtimeCachedResultGroups) runtimeCachedResultGroups = resultGroups;
  return *runtimeCachedResultGroups;
}

void GachaBoxConfig::SetResultGroups(GroupList groups) {
  resultGroups = std::move(groups);
  // The next read copies the new stored list; an override in force ends here as well.
  runtimeCachedResultGroups.reset();
}

// An empty list is an override too: the optional then holds a value, so ResultGroups() does not
// fall back to the stored list.
void GachaBoxConfig::OverrideResultGroups(GroupList groups) { runtimeCachedResultGroups = std::move(groups); }

void GachaBoxConfig::ResetResultGroupsOverride() { runtimeCachedResultGroups = resultGroups; }

GachaResult GachaBoxConfig::DrawResultEntry(bool debugProcessLogs) {
  DrawLog log(debugProcessLogs);
  GroupList& groups = ResultGroups();
  log.Append([] { return std::string("v| Gacha Box Draw Process |v"); });

  // Needed in both outcomes: it is the result when no counter is triggered, and otherwise the
  // rival the pity group is compared with.
  std::shared_ptr<GachaResultGroup> natural = DrawWeightedGroup(groups);
  // Without a group of positive weight there is nothing to draw; fail before any counter moves.
  if (!natural) throw std::logic_error("The gacha box '" + name() + "' has no result group with a positive weight");
  log.Append([&] {
    return "Pre pitySystem drawn Result Group: " + std::string(newLineDot) + natural->name() + GroupDescription(*natural);
  });

  // Two groups that select by the same id must not raise it twice: one draw counts as 1 for a
  // counter, however many groups name it.
  const std::vector<std::string> pityIds = CollectSelectionIds(groups);
  log.Append([&] { return "PityCounterIds:" + std::string(newLineDash) + ListExtensionMethods::ConcatenateStrings(pityIds, newLineDash); });

  std::shared_ptr<IGachaService> gachaService = RequireGachaService();
  std::vector<std::string> triggered;
  for (const std::string& id : pityIds) {
    // The count is compared after the raise, so a counter at 9 with a threshold of 10 is triggered
    // by this draw, not by the next one.
    const PitySystem::PityCounterState state = gachaService->IncrementPityCounter(id, 1);
    if (state.Counter >= state.ForceDropThreshold) triggered.push_back(id);
  }

  GachaResult result;
  if (triggered.empty()) {
    log.Append([] { return std::string("No PityCounterIds triggered"); });
    RequireEntries(*natural);
    result.SelectedEntry = natural->DrawResult();
    log.Append([&] { return "Selected Entry: " + result.SelectedEntry->name(); });
    // A group won by weight alone resets its counters too, so the count towards a forced draw
    // starts again after a lucky one.
    ResetPityCounters(*natural, log);
    result.SelectedEntryResultGroup = natural;
    result.DrawProcessLogs = debugProcessLogs ? log.Take() : DebugProcessDisabledMessage;
    return result;
  }

  log.Append([&] {
    return "TriggeredPityCounterIds:" + std::string(newLineDash) +
           ListExtensionMethods::ConcatenateStrings(triggered, newLineDash);
  });
  GroupList eligible;
  for (const auto& group : groups) {
    if (group->IsSelectableForPityCounterIds(triggered)) eligible.push_back(group);
  }
  log.Append([&] {
    return "Result Groups selected with PitySystem:" + std::string(newLineDash) +
           ListExtensionMethods::ConcatenateStrings(eligible, newLineDash);
  });
  if (eligible.empty()) throw NoResultGroupForPityCounterIdsException(triggered, *this);

  const GroupList highest = HighestPriorityGroups(eligible);
  std::shared_ptr<GachaResultGroup> pity = DrawWeightedGroup(highest);
  // Groups that can be forced should weigh more than 0; when none of the candidates does, the
  // first of them is as fair as any, and the draw still goes to a group the counters name.
  if (!pity) pity = highest.front();
  log.Append([&] {
    return Engine::Format("PitySystem selected highest priority: {0}{1}{2}Priority: {3} | Weight: {4}", newLineDot,
                          pity->name(), newLineDash, pity->Priority(), pity->Weight());
  });

  // A tie goes to the pity group: natural 2 against pity 2 takes pity, natural 3 against pity 2
  // keeps natural. When natural wins, only its own reset ids go to 0, so a triggered counter it
  // does not list keeps its count and can trigger again on the next draw.
  std::shared_ptr<GachaResultGroup> chosen = natural->Priority() > pity->Priority() ? natural : pity;
  log.Append([&] { return "SelectedGroup: " + chosen->name(); });
  RequireEntries(*chosen);
  ResetPityCounters(*chosen, log);
  result.SelectedEntry = chosen->DrawResult();
  log.Append([&] { return "Selected Entry: " + result.SelectedEntry->name(); });
  result.SelectedEntryResultGroup = chosen;
  result.TriggeredPityCounterIds = std::move(triggered);
  result.FilteredResultGroups = std::move(eligible);
  // The text follows the caller's flag, not the build: with the flag set outside a debug build the
  // log is empty rather than the disabled message.
  result.DrawProcessLogs = debugProcessLogs ? log.Take() : DebugProcessDisabledMessage;
  return result;
}

std::string GachaBoxConfig::GetAllGroupsAndEntriesLog() {
  if (!Engine::Application::isDebugBuild()) return {};
  std::string text = "v| <color=cyan>Gacha Box Config</color> |v\n";
  text += "Box: " + name() + "\n";
  for (const auto& group : ResultGroups()) {
    text += Engine::Format("> ResultGroup: {0}", group->name()) + "\n";
    text += Engine::Format("Weight: {0} | PityCounterIds {1}", group->Weight(),
                           ListExtensionMethods::ConcatenateStrings(group->SelectionPityCounterIds(), ", ")) +
            "\n";
    for (const auto& entry : group->ResultEntries()) {
      // A cloned group can hold empty places for entries that could not be cloned; they print as a
      // line without a name.
      text += Engine::Format(">> {0}", entry ? entry->name() : std::string()) + "\n";
    }
  }
  return text;
}

void GachaBoxConfig::Deserialize(const Engine::FieldReader& fields) {
  // The second key is tried only when the first read reports false. These reads fill the stored
  // list, so they belong before the first ResultGroups() call, which makes the working copy from
  // it.
  if (!fields.Read("boxName", boxName)) fields.Read("Name", boxName);
  if (!fields.Read("resultGroups", resultGroups)) fields.Read("ResultGroups", resultGroups);
}

}  // namespace BrannicGames::Gacha
