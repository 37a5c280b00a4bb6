/*
 * Declares a text view bound to a shared attribute table, of which it shows a single value.
 * Several of these views can be given the same table, each picking its own attribute.
 */
#pragma once

#include <memory>

#include "battle/attributes/AttributeType.hpp"
#include "battle/attributes/IAttributesController.hpp"
#include "presentation/views/common/TextView.hpp"

namespace Vantorel {

// One attribute of a card's attribute table, as a plain number.
class UnitCardAttributeView : public ::Vantorel::View::Common::TextView<std::shared_ptr<Core::Attributes::IAttributesController>> {
 public:
  // Selects the value to read from the table; it is None until Deserialize fills it in.
  Core::Attributes::AttributeType attributeType = Core::Attributes::AttributeType::None;

  const std::shared_ptr<Core::Attributes::IAttributesController>& attributesController() const { return ViewObject; }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void UpdateViewInternal() override;
};

}  // namespace Vantorel
