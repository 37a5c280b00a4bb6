#pragma once

namespace BrannicGames {

// The range every balance stays in: 0 to 10^15. Far beyond what play can earn, and whole numbers
// up to it are exact in a double, so sums of whole amounts never round. An operation that would
// leave a balance outside it (or make it infinite or not a number) is refused as a whole; a
// remote amount or price beyond it does not fit its record.
struct CreditRange {
  static constexpr double Lowest = 0.0;
  static constexpr double Highest = 1e15;

  static constexpr bool Contains(double balance) { return balance >= Lowest && balance <= Highest; }
};

}  // namespace BrannicGames
