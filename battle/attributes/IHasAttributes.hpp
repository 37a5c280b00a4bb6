#pragma once

#include <memory>

#include "battle/attributes/IAttributesController.hpp"

namespace Vantorel::Core::Attributes {

// An entity with an attribute table (board units).
class IHasAttributes {
 public:
  virtual ~IHasAttributes() = default;
  virtual std::shared_ptr<IAttributesController> AttributesController() const = 0;
};

}  // namespace Vantorel::Core::Attributes
