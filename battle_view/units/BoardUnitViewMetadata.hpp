#pragma once

#include "app_core/metadata/Metadata.hpp"
#include "platform/content/AssetReference.hpp"
#include "platform/content/ObjectTemplate.hpp"

namespace Vantorel::View::Units {

// The templates of one card's look on the board, labelled "BoardUnitViewMetadata"; Id is the
// card id.
//
//   {"$type": "BoardUnitViewMetadata", "labels": ["BoardUnitViewMetadata"], "Id": "002",
//    "SkeletonTemplateReference": "units/skeletons/002", "EventEmitterTemplateReference": "units/emitters/Default"}
class BoardUnitViewMetadata final : public System::Metadata::Metadata {
 public:
  Engine::AssetReference<Engine::ObjectTemplate> SkeletonTemplateReference;
  Engine::AssetReference<Engine::ObjectTemplate> EventEmitterTemplateReference;

  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel::View::Units
