/*
 * Composes the message for a draw whose triggered counters match no group, naming the ids and the
 * box's asset. It is built in the initializer because std::runtime_error takes its text at
 * construction.
 */
#include "economy/gacha/NoResultGroupForPityCounterIdsException.hpp"

#include "economy/gacha/GachaBoxConfig.hpp"
#include "economy/gacha/ListExtensionMethods.hpp"
#include "platform/text/Format.hpp"

namespace BrannicGames::Gacha {

NoResultGroupForPityCounterIdsException::NoResultGroupForPityCounterIdsException(
    const std::vector<std::string>& pityCounterIds, const GachaBoxConfig& box)
    : std::runtime_error(Engine::Format(
          "No Result Group match for pity counter ids: [{0}] in box {1}.\nAre you missing a group any of the ids?",
          ListExtensionMethods::ConcatenateStrings(pityCounterIds, ", "), box.name())) {}

}  // namespace BrannicGames::Gacha
