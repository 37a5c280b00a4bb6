/*
 * Reads the icon reference in addition to the fields the base metadata class reads.
 */
#include "meta_view/credits/CreditViewMetadata.hpp"

#include "platform/content/FieldReader.hpp"

namespace Vantorel::View::Credits {

void CreditViewMetadata::Deserialize(const Engine::FieldReader& fields) {
  Metadata::Deserialize(fields);
  fields.Read("SpriteReference", SpriteReference);
}

}  // namespace Vantorel::View::Credits
