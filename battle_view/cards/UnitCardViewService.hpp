/*
 * Declares the service behind the pictures and colours of card faces. An instance is ready once
 * the task from Create completes, since the getters depend on the providers and the dictionary
 * filled there. Sprites come back as tasks because they are loaded on request, while a faction's
 * colour is read directly from metadata already in memory.
 */
#pragma once

#include <memory>
#include <string>

#include "app_core/logger/ILogger.hpp"
#include "battle_view/cards/CardViewMetadata.hpp"
#include "battle_view/cards/IUnitCardViewService.hpp"
#include "presentation/views/assets/AssetReferenceProvider.hpp"

namespace Vantorel {

// The card faces' pictures from the metadata assets of three labels, read once at creation.
class UnitCardViewService final : public IUnitCardViewService {
 public:
  // Each label selects the metadata assets for one lookup, so it has to match the label used in
  // the content.
  static constexpr const char* UnitCardPortraitSpriteLabel = "PortraitUnitCardMetadata";
  static constexpr const char* UnitCardRoleSpriteLabel = "RoleUnitCardMetadata";
  static constexpr const char* UnitCardFactionMetadataLabel = "FactionUnitCardMetadata";
  static constexpr const char* LogTag = "Cards";

  using SpriteProvider = View::Common::AssetReferenceProvider<Engine::Sprite>;

  // Reads the portraits, then the roles, then the factions.
  static Engine::Task<std::shared_ptr<UnitCardViewService>> Create(std::shared_ptr<BrannicGames::ILogger> logger);

  Engine::Task<std::shared_ptr<Engine::Sprite>> GetUnitPortraitSprite(std::string unitId) override;
  // Completes with null for a role whose value is zero or has no name.
  Engine::Task<std::shared_ptr<Engine::Sprite>> GetRoleSprite(UnitRoles role) override;
  // This and the portrait background complete with null when the faction has no metadata.
  Engine::Task<std::shared_ptr<Engine::Sprite>> GetFactionSprite(Factions faction) override;
  Engine::Task<std::shared_ptr<Engine::Sprite>> GetFactionPortraitBackgroundSprite(Factions faction) override;
  Engine::Color GetFactionBackgroundColor(Factions faction) override;

 private:
  // Returns false and logs an error when the faction is not found, leaving the output argument
  // untouched.
  bool TryGetFactionMetadata(Factions faction, std::shared_ptr<FactionViewMetadata>& metadata);
  Engine::Task<std::shared_ptr<Engine::Sprite>> LoadFactionSprite(
      Factions faction, Engine::AssetReference<Engine::Sprite> FactionViewMetadata::*reference);
  template <class TEnum>
  Engine::Task<std::shared_ptr<Engine::Sprite>> TryLoadSprite(TEnum value, SpriteProvider& provider);

  // Both providers are null until Create fills them and belong to this service alone.
  std::unique_ptr<SpriteProvider> unitPortraitSpriteProvider;
  std::unique_ptr<SpriteProvider> roleSpriteProvider;
  // Keyed by the faction's enum name, not its number.
  View::Common::MetadataDictionary<FactionViewMetadata> factionMetadatasDict;
  std::shared_ptr<BrannicGames::ILogger> logger;
};

}  // namespace Vantorel
