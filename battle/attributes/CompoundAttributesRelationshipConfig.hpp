#pragma once

#include <vector>

#include "battle/attributes/CompoundAttributeRelationship.hpp"

namespace Vantorel::Core::Attributes {

// The designer's list of which current attributes a unit's table bounds, and by what.
struct CompoundAttributesRelationshipConfig {
  std::vector<CompoundAttributeRelationship> CompoundAttributes;
};

}  // namespace Vantorel::Core::Attributes
