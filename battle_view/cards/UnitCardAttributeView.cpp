/*
 * Prints one attribute, chosen by a deserialized field, out of the attribute table the view is
 * bound to; with no table bound, the text is left as it is.
 */
#include "battle_view/cards/UnitCardAttributeView.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

void UnitCardAttributeView::Deserialize(const Engine::FieldReader& fields) {
  TextView::Deserialize(fields);
  fields.Read("attributeType", attributeType);
}

void UnitCardAttributeView::UpdateViewInternal() {
  if (!attributesController()) return;
  SetText({Engine::FormatValue(attributesController()->GetAttributeValue(attributeType))}).Forget();
}

}  // namespace Vantorel
