// The four kinds of counters differ only in their save prefix, their clock and whether they
// need a connection.
#include "persistence/time/OfflineUnixTimestampProvider.hpp"
#include "persistence/time/OnlineUnixTimestampProvider.hpp"
#include "persistence/time/counters/OfflineStopwatch.hpp"
#include "persistence/time/counters/OfflineTimer.hpp"
#include "persistence/time/counters/OnlineStopwatch.hpp"
#include "persistence/time/counters/OnlineTimer.hpp"

namespace BrannicGames::EpochTime::TimeCounter {

// Takes its time from the device, so it passes no connectivity monitor.
OfflineStopwatch::OfflineStopwatch(std::string id, std::shared_ptr<IPersistentData> persistentData,
                                   std::shared_ptr<ILogger> logger) {
  // Setup is virtual, but a call from this constructor cannot reach an override in a class derived
  // from this one.
  Setup(std::move(id), SavePrefix, std::move(persistentData), std::move(logger), nullptr,
        std::make_shared<OfflineUnixTimestampProvider>());
}

// Each online stopwatch creates its own provider, so the last server time is not shared between
// counters.
OnlineStopwatch::OnlineStopwatch(std::string id, std::shared_ptr<IPersistentData> persistentData,
                                 std::shared_ptr<ILogger> logger,
                                 std::shared_ptr<Internet::IInternetConnection> internetConnection) {
  // The provider is created first because it needs a copy of the logger, which the call below
  // moves away. Inside the argument list the order of evaluation would be unspecified, and the
  // provider could receive an empty pointer.
  auto provider = std::make_shared<OnlineUnixTimestampProvider>(logger);
  Setup(std::move(id), SavePrefix, std::move(persistentData), std::move(logger), std::move(internetConnection),
        std::move(provider));
}

OfflineTimer::OfflineTimer(std::string id, std::shared_ptr<IPersistentData> persistentData,
                           std::shared_ptr<ILogger> logger) {
  // The device-clock provider uses none of the moved parameters, so it can be created within the
  // argument list.
  Setup(std::move(id), SavePrefix, std::move(persistentData), std::move(logger), nullptr,
        std::make_shared<OfflineUnixTimestampProvider>());
}

OnlineTimer::OnlineTimer(std::string id, std::shared_ptr<IPersistentData> persistentData,
                         std::shared_ptr<ILogger> logger,
                         std::shared_ptr<Internet::IInternetConnection> internetConnection) {
  // Copies the logger before the move below, as in OnlineStopwatch. This constructor of the
  // provider uses the default HTTP client.
  auto provider = std::make_shared<OnlineUnixTimestampProvider>(logger);
  // A null monitor is passed on as it is; the provider still asks the server for the time.
  Setup(std::move(id), SavePrefix, std::move(persistentData), std::move(logger), std::move(internetConnection),
        std::move(provider));
}

}  // namespace BrannicGames::EpochTime::TimeCounter
