/*
 * Reads a stage's room profile and flattens one of its rooms into a list of units to spawn. The
 * data nests as room, deck entry, tier; the Deserialize methods fill those levels and
 * GetProfiledUnits walks them in the same order. RoomProfileAddress builds the address under which
 * a profile is looked up.
 */
#include "stages/run/RoomProfileConfig.hpp"

#include <algorithm>
#include <stdexcept>

#include "app_core/constants/GameConstants.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/log/Log.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

void RoomProfileConfig::DeckIndexUnitDescriptor::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("unitTierList", unitTierList);
}

void RoomProfileConfig::RoomOrderPositionDescriptor::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("roomUnits", roomUnits);
}

std::vector<RoomProfileConfig::ProfiledUnit> RoomProfileConfig::GetProfiledUnits(int32_t roomOrderIndex) const {
  // A profile without rooms fails here for index 0 too.
  if (roomOrderIndex < 0 || static_cast<size_t>(roomOrderIndex) >= roomOrderPositionDescriptor.size()) {
    const std::string message =
        Engine::Format("RoomProfileConfig - Room order index '{0}' is not correctly ", roomOrderIndex) + "set for '" +
        name() + "' config! Code will not proceed";
    Engine::Log::Error(message);
    throw std::out_of_range(message);
  }
  std::vector<ProfiledUnit> units;
  const auto& room = roomOrderPositionDescriptor[static_cast<size_t>(roomOrderIndex)];
  // The position in roomUnits is the deck index, so an entry with an empty tier list adds no unit
  // but must stay in place. The room {{2}, {2, 2}} gives deck index 0 once and deck index 1 twice,
  // each with tier value 2 and quantity 1.
  for (size_t deckIndex = 0; deckIndex < room.roomUnits.size(); ++deckIndex) {
    for (int32_t tier : room.roomUnits[deckIndex].unitTierList) {
      units.emplace_back(static_cast<int32_t>(deckIndex), 1, DataStructures::MultiBaseInt(tier));
    }
  }
  return units;
}

std::shared_ptr<RoomProfileConfig> RoomProfileConfig::GetMockConfig() {
  const std::vector<std::vector<std::vector<int32_t>>> rooms = {
      {{1}},         {{2}},         {{2}, {1}},       {{2}, {2}},       {{2}, {2, 2}},
      {{2, 2}, {2, 2}}, {{3}, {3, 2}}, {{3, 2}, {3, 2}}, {{3, 2}, {3, 3}},
  };
  auto config = std::make_shared<RoomProfileConfig>();
  for (const auto& room : rooms) {
    RoomOrderPositionDescriptor descriptor;
    for (const auto& tiers : room) descriptor.roomUnits.push_back(DeckIndexUnitDescriptor{tiers});
    config->roomOrderPositionDescriptor.push_back(std::move(descriptor));
  }
  return config;
}

void RoomProfileConfig::Deserialize(const Engine::FieldReader& fields) {
  Asset::Deserialize(fields);
  fields.Read("roomOrderPositionDescriptor", roomOrderPositionDescriptor);
}

std::string RoomProfileAddress(int deckSize, RoomProfileEnum profileId) {
  // Deck sizes above the maximum share its profiles: with a maximum of 5, a deck of 7 gets the
  // address for size 5.
  return Engine::Format(::Constants::GameConstants::Gameplay::RoomProfileAssetFullPathFormat(),
                        std::min(deckSize, ::Constants::GameConstants::Gameplay::EnemyDeckMaximumCardQuantity),
                        Engine::EnumToString(profileId));
}

}  // namespace Vantorel
