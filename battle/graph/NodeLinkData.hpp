#pragma once

#include <string>

namespace Vantorel {

// One edge of a behaviour graph: leaving node BaseNodeGUID by its output port PortName
// ("Next", "True" or "False" for the built-in executers) enters node TargetNodeGUID.
struct NodeLinkData {
  std::string BaseNodeGUID;
  std::string PortName;
  std::string TargetNodeGUID;

  friend bool operator==(const NodeLinkData&, const NodeLinkData&) = default;
};

}  // namespace Vantorel
