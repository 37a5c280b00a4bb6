#pragma once

#include "battle/attributes/AttributeType.hpp"

namespace Vantorel::Core::Attributes {

// A current attribute (e.g. HealthCurrent) and the attribute that bounds it (e.g. HealthMax).
struct CompoundAttributeRelationship {
  AttributeType Attribute = AttributeType::None;
  AttributeType CompoundAttribute = AttributeType::None;
};

}  // namespace Vantorel::Core::Attributes
