#pragma once

namespace BrannicGames::Gacha::PitySystem {

struct Constants {
  // The remote key whose value replaces configured thresholds.
  static constexpr const char* PityCountersRemoteConfigName = "PityCounters";
  // Where start-up loads the PityCountersConfig asset from.
  static constexpr const char* PityCountersConfigAddress = "Gacha/PityCountersConfig";
};

}  // namespace BrannicGames::Gacha::PitySystem
