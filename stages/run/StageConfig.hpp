#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/cards/EnemyCardDeckConfig.hpp"
#include "platform/content/Asset.hpp"
#include "stages/run/EncounterConfig.hpp"
#include "stages/run/RoomProfileConfig.hpp"

namespace Engine {
class ObjectTemplate;
}

namespace Vantorel {

// One room of a stage: its encounter, the power of its enemies, its scenery and the template of
// its unit-placement logic (which carries the room's grid).
struct RoomArgs {
  std::shared_ptr<EncounterConfig> encounter;
  float roomCardPower = 1.0f;
  std::shared_ptr<Engine::ObjectTemplate> notInteractableVisuals;
  std::shared_ptr<Engine::ObjectTemplate> unitInteractableConfig;

  const std::shared_ptr<EncounterConfig>& Encounter() const { return encounter; }
  float RoomCardPower() const { return roomCardPower; }
  const std::shared_ptr<Engine::ObjectTemplate>& RoomVisualsTemplate() const { return notInteractableVisuals; }
  const std::shared_ptr<Engine::ObjectTemplate>& RoomUnitPlacementLogicTemplate() const {
    return unitInteractableConfig;
  }

  void Deserialize(const Engine::FieldReader& fields);
};

// A stage: its enemy deck, the room profile that picks enemies from it, and its rooms in play
// order. The asset's name orders the stages and gives the stage number shown at the end.
//   {"$type": "StageConfig", "address": "Stages/Stage_01", "labels": ["StageConfigs"], "id": "1-1",
//    "cardDeckConfig": {"$ref": "Stages/Decks/Stage_01"}, "profileId": "Profile01", "rooms": [...]}
class StageConfig final : public Engine::Asset {
 public:
  std::string id;
  std::shared_ptr<::Vantorel::EnemyCardDeckConfig> cardDeckConfig;
  RoomProfileEnum profileId = RoomProfileEnum::Profile01;
  std::vector<RoomArgs> rooms;

  const std::string& Id() const { return id; }
  const std::shared_ptr<::Vantorel::EnemyCardDeckConfig>& EnemyCardDeckConfig() const { return cardDeckConfig; }
  RoomProfileEnum ProfileId() const { return profileId; }
  const std::vector<RoomArgs>& Rooms() const { return rooms; }

  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel
