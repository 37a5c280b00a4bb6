/*
 * Reads a card's two template references, each stored under its member's own name, after the base
 * class has read its fields.
 */
#include "battle_view/units/BoardUnitViewMetadata.hpp"

#include "platform/content/FieldReader.hpp"

namespace Vantorel::View::Units {

void BoardUnitViewMetadata::Deserialize(const Engine::FieldReader& fields) {
  Metadata::Deserialize(fields);
  fields.Read("SkeletonTemplateReference", SkeletonTemplateReference);
  fields.Read("EventEmitterTemplateReference", EventEmitterTemplateReference);
}

}  // namespace Vantorel::View::Units
