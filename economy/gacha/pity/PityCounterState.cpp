/*
 * Writes a counter's state as text, so a count of 3 towards 10 reads "3/10".
 */
#include "economy/gacha/pity/PityCounterState.hpp"

#include "platform/text/Format.hpp"

namespace BrannicGames::Gacha::PitySystem {

std::string PityCounterState::ToString() const { return Engine::Format("{0}/{1}", Counter, ForceDropThreshold); }

}  // namespace BrannicGames::Gacha::PitySystem
