/*
 * Supplies card faces with portraits, role icons, and faction sprites and colours. Create reads
 * the metadata once and builds one sprite provider for portraits and one for roles, while factions
 * keep their whole metadata. Later calls look up an entry by unit ID or enum name and load the
 * sprite it refers to. A faction without metadata is logged and answered with a null sprite or a
 * fixed colour, and a role that is zero or unnamed also gives a null sprite, so callers must
 * handle null.
 */
#include "battle_view/cards/UnitCardViewService.hpp"

#include "platform/text/EnumNames.hpp"

namespace Vantorel {

using View::Common::AssetReferenceDictionary;
using View::Common::AssetViewUtils;

// The service is handed out only after all three reads have finished, which is why the getters use
// the providers without a null check. An instance built without Create would have null providers
// and no logger.
Engine::Task<std::shared_ptr<UnitCardViewService>> UnitCardViewService::Create(
    std::shared_ptr<BrannicGames::ILogger> logger) {
  auto service = std::make_shared<UnitCardViewService>();
  service->logger = std::move(logger);
  auto portraits = co_await AssetViewUtils::GetAssetReferencesDictionaryFromMetadatas<UnitCardViewMetadata, Engine::Sprite>(
      UnitCardPortraitSpriteLabel, [](const UnitCardViewMetadata& metadata) { return metadata.Tier0SpriteReference; });
  service->unitPortraitSpriteProvider =
      std::make_unique<SpriteProvider>(std::make_shared<const AssetReferenceDictionary<Engine::Sprite>>(std::move(portraits)));
  auto roles = co_await AssetViewUtils::GetAssetReferencesDictionaryFromMetadatas<RoleViewMetadata, Engine::Sprite>(
      UnitCardRoleSpriteLabel, [](const RoleViewMetadata& metadata) { return metadata.SpriteReference; });
  service->roleSpriteProvider =
      std::make_unique<SpriteProvider>(std::make_shared<const AssetReferenceDictionary<Engine::Sprite>>(std::move(roles)));
  // Factions keep the full metadata instead of a single sprite reference, because an icon, a
  // portrait background and a colour are all taken from it.
  service->factionMetadatasDict =
      co_await AssetViewUtils::GetMetadataDictionary<FactionViewMetadata>(UnitCardFactionMetadataLabel);
  co_return service;
}

Engine::Task<std::shared_ptr<Engine::Sprite>> UnitCardViewService::GetUnitPortraitSprite(std::string unitId) {
  // Portraits are looked up by the unit ID itself, so the enum checks made for roles don't apply.
  return unitPortraitSpriteProvider->LoadObject(std::move(unitId));
}

Engine::Task<std::shared_ptr<Engine::Sprite>> UnitCardViewService::GetRoleSprite(UnitRoles role) {
  return TryLoadSprite(role, *roleSpriteProvider);
}

Engine::Task<std::shared_ptr<Engine::Sprite>> UnitCardViewService::GetFactionSprite(Factions faction) {
  return LoadFactionSprite(faction, &FactionViewMetadata::IconSpriteReference);
}

Engine::Task<std::shared_ptr<Engine::Sprite>> UnitCardViewService::GetFactionPortraitBackgroundSprite(Factions faction) {
  return LoadFactionSprite(faction, &FactionViewMetadata::PortraitBackgroundSpriteReference);
}

Engine::Color UnitCardViewService::GetFactionBackgroundColor(Factions faction) {
  std::shared_ptr<FactionViewMetadata> metadata;
  // A faction without metadata gets this fixed colour; the lookup has already logged the error.
  if (!TryGetFactionMetadata(faction, metadata)) return Engine::Color{1, 0, 1, 1};
  return metadata->viewBackgroundColor;
}

// The dictionary is keyed by the faction's enum name, so renaming an enum value also requires its
// metadata key to change. The output argument is written only when the lookup succeeds.
bool UnitCardViewService::TryGetFactionMetadata(Factions faction, std::shared_ptr<FactionViewMetadata>& metadata) {
  const std::string name = Engine::EnumToString(faction);
  auto found = factionMetadatasDict.find(name);
  if (found == factionMetadatasDict.end()) {
    logger->LogError(LogTag, "Faction '" + name + "' doesn't have a metadata config");
    return false;
  }
  metadata = found->second;
  return true;
}

// The member pointer says which sprite of the metadata to load, which lets the icon and the
// portrait background share one lookup and one failure path.
Engine::Task<std::shared_ptr<Engine::Sprite>> UnitCardViewService::LoadFactionSprite(
    Factions faction, Engine::AssetReference<Engine::Sprite> FactionViewMetadata::*reference) {
  std::shared_ptr<FactionViewMetadata> metadata;
  // An already completed task with a null sprite lets the caller await a failed lookup just like a
  // real load.
  if (!TryGetFactionMetadata(faction, metadata)) return Engine::Tasks::FromResult(std::shared_ptr<Engine::Sprite>());
  return AssetViewUtils::Content().LoadAssetAsync<Engine::Sprite>((*metadata).*reference);
}

// Turns an enum value into a provider key by its name, after refusing values that can't stand for
// a picture. As a template defined in this source file, it is instantiated only for uses here,
// such as the one in GetRoleSprite.
template <class TEnum>
Engine::Task<std::shared_ptr<Engine::Sprite>> UnitCardViewService::TryLoadSprite(TEnum value, SpriteProvider& provider) {
  const std::string name = Engine::EnumToString(value);
  // Checked first because the warning for zero quotes the name.
  if (name.empty()) {
    logger->LogWarning(LogTag, "CardConfig doesn't have a named value. Is it correct?");
    return Engine::Tasks::FromResult(std::shared_ptr<Engine::Sprite>());
  }
  // Zero is refused even when it has a name: it is logged and gives a null sprite without asking
  // the provider.
  if (static_cast<int>(value) == 0) {
    logger->LogWarning(LogTag, "Should CardConfig have a '" + name + "' value?");
    return Engine::Tasks::FromResult(std::shared_ptr<Engine::Sprite>());
  }
  return provider.LoadObject(name);
}

}  // namespace Vantorel
