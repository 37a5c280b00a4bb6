/*
 * Keeps one process-wide ordered list of layer names and turns a name into its position by a
 * linear search. SetLayers and Reset both raise the version number, which is how SortingLayerName
 * learns that its kept index is out of date. Nothing here locks the shared table.
 */
#include "platform/render/SortingLayers.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/log/Log.hpp"

namespace Engine {
namespace {

struct LayerTable {
  std::vector<std::string> names{SortingLayers::kDefault};
  std::set<std::string, std::less<>> warned;
  // Starts at 1 because SortingLayerName uses 0 for an index it has not looked up yet.
  std::uint64_t version = 1;
};

LayerTable& Table() {
  static LayerTable table;
  return table;
}

}  // namespace

void SortingLayers::SetLayers(std::vector<std::string> names) {
  auto defaultAt = std::find(names.begin(), names.end(), kDefault);
  if (defaultAt == names.end()) {
    names.insert(names.begin(), kDefault);
  } else if (defaultAt != names.begin()) {
    throw std::invalid_argument("SortingLayers: \"Default\" must be the first layer");
  }
  // The checks run on the argument before the table is touched, so a throw leaves the old list and
  // version in place.
  std::set<std::string, std::less<>> seen;
  for (const std::string& name : names) {
    if (name.empty()) throw std::invalid_argument("SortingLayers: a layer needs a name");
    if (!seen.insert(name).second) throw std::invalid_argument("SortingLayers: the layer '" + name + "' is listed twice");
  }
  LayerTable& table = Table();
  table.names = std::move(names);
  table.warned.clear();
  ++table.version;
}

const std::vector<std::string>& SortingLayers::Names() { return Table().names; }

int SortingLayers::NameToIndex(std::string_view name) {
  LayerTable& table = Table();
  for (size_t i = 0; i < table.names.size(); ++i) {
    if (table.names[i] == name) return static_cast<int>(i);
  }
  // insert reports true only for a name not yet in the set, so a repeat goes straight to index 0.
  if (table.warned.insert(std::string(name)).second) {
    Log::Warning("SortingLayers: no sorting layer is named '" + std::string(name) + "'; drawing on \"Default\"");
  }
  return 0;
}

std::uint64_t SortingLayers::Version() { return Table().version; }

void SortingLayers::Reset() {
  LayerTable& table = Table();
  table.names = {kDefault};
  table.warned.clear();
  ++table.version;
}

}  // namespace Engine
