/*
 * Registers the localisation asset classes under the names that content writes in its "$type"
 * field, so a name changed here no longer matches existing content. FontMaterial's definition
 * arrives through FontAsset.hpp, which includes its header.
 */
#include "platform/localization/LocalizationTypes.hpp"

#include "platform/core/TypeRegistry.hpp"
#include "platform/localization/AssetTable.hpp"
#include "platform/localization/FontAsset.hpp"
#include "platform/localization/LocalizationConfig.hpp"
#include "platform/localization/SharedTableData.hpp"
#include "platform/localization/StringTable.hpp"

namespace Engine {

void RegisterLocalizationTypes(TypeRegistry& registry) {
  registry.Register<LocalizationConfig>("LocalizationConfig");
  registry.Register<SharedTableData>("SharedTableData");
  registry.Register<StringTable>("StringTable");
  registry.Register<AssetTable>("AssetTable");
  registry.Register<FontAsset>("FontAsset");
  registry.Register<FontMaterial>("FontMaterial");
}

}  // namespace Engine
