/*
 * Fills the asset's id from the content field "Id".
 */
#include "app_core/metadata/Metadata.hpp"

#include "platform/content/FieldReader.hpp"

namespace System::Metadata {

void Metadata::Deserialize(const Engine::FieldReader& fields) { fields.Read("Id", id_); }

}  // namespace System::Metadata
