#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "battle/cards/RoomProfileEnum.hpp"
#include "platform/content/Asset.hpp"

namespace Vantorel {

// Which enemies stand in each room of a stage: per room, per entry of the stage's enemy deck,
// one zero-based merge tier per unit to spawn from that entry. Found by the deck size and the
// stage's profile (RoomProfileAddress).
//   {"$type": "RoomProfileConfig", "address": "RoomProfiles/Size2-ProfileProfile01-RoomProfileConfig.json",
//    "roomOrderPositionDescriptor": [{"roomUnits": [{"unitTierList": [0]}, {"unitTierList": [0, 1]}]}]}
class RoomProfileConfig final : public Engine::Asset {
 public:
  struct DeckIndexUnitDescriptor {
    std::vector<int32_t> unitTierList;
    void Deserialize(const Engine::FieldReader& fields);
  };
  struct RoomOrderPositionDescriptor {
    std::vector<DeckIndexUnitDescriptor> roomUnits;
    void Deserialize(const Engine::FieldReader& fields);
  };
  struct ProfiledUnit {
    ProfiledUnit(int32_t deckIndex, int32_t quantity, DataStructures::MultiBaseInt tier)
        : DeckIndex(deckIndex), Quantity(quantity), Tier(tier) {}
    int32_t DeckIndex;
    int32_t Quantity;
    DataStructures::MultiBaseInt Tier;
  };

  std::vector<RoomOrderPositionDescriptor> roomOrderPositionDescriptor;

  // The units of the room at that play index, deck entry by deck entry. A room the profile does
  // not describe is logged and raised as std::out_of_range.
  std::vector<ProfiledUnit> GetProfiledUnits(int32_t roomOrderIndex) const;
  // A nine-room profile over two deck entries, for tests.
  static std::shared_ptr<RoomProfileConfig> GetMockConfig();

  void Deserialize(const Engine::FieldReader& fields) override;
};

// The content address of the room profile for a deck of this size (at most 5 counts) and profile.
std::string RoomProfileAddress(int deckSize, RoomProfileEnum profileId);

}  // namespace Vantorel
