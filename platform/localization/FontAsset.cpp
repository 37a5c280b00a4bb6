/*
 * Reads a font's family and material from its content fields and refuses a font whose family ends
 * up empty.
 */
#include "platform/localization/FontAsset.hpp"

#include "platform/content/FieldReader.hpp"

namespace Engine {

void FontAsset::Deserialize(const FieldReader& fields) {
  fields.Read("family", family_);
  if (family_.empty()) fields.Scope("family").Fail("a font needs the family its back-end draws");
  fields.Read("material", material_);
}

}  // namespace Engine
