/*
 * Turns an attribute type into text for logs.
 */
#include "battle/attributes/AttributeType.hpp"

namespace Vantorel::Core::Attributes {

std::string ToString(AttributeType type) {
  // There is no default case, so a number outside the enum leaves the switch and is printed as
  // digits below: 120 gives "120", while 110 gives "HealthCurrent".
  switch (type) {
    case AttributeType::None:
      return "None";
    case AttributeType::HealthMax:
      return "HealthMax";
    case AttributeType::HealthCurrent:
      return "HealthCurrent";
    case AttributeType::Armor:
      return "Armor";
    case AttributeType::Power:
      return "Power";
    case AttributeType::PowerSpeed:
      return "PowerSpeed";
    case AttributeType::MoveSpeed:
      return "MoveSpeed";
    case AttributeType::ManaMax:
      return "ManaMax";
    case AttributeType::ManaCurrent:
      return "ManaCurrent";
  }
  return std::to_string(static_cast<int32_t>(type));
}

}  // namespace Vantorel::Core::Attributes
