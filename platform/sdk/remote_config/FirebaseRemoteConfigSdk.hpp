#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/IHttpTransport.hpp"
#include "platform/sdk/remote_config/RemoteConfigSettings.hpp"
#include "platform/sdk/remote_config/RemoteConfigTypes.hpp"

namespace Engine::Sdk {

// Stand-in for the analytics platform's remote-configuration service. It keeps registered
// defaults, fetches one JSON object of key -> value by HTTP GET from the URL of its settings
// (RemoteConfigAnswer) and makes the last fetched values the active ones on Activate. A key's
// value is the activated fetched one, else its default, else nothing (static).
//
// A fetch ends on the transport's worker thread, where its callback runs, as the real service
// ends its fetch task on a worker. Without a URL a fetch fails at once, on the calling thread.
// An answer that is not a JSON object, too large or nested too deep, and an HTTP error, fail the
// fetch with one reason and change nothing; 429 (too many requests) ends it as throttled. Every
// other member may be called from any thread.
class FirebaseRemoteConfigSdk {
 public:
  using FetchCallback = std::function<void(const FetchOutcome&)>;

  // On the network (CurlHttpTransport), with the machine's settings.
  FirebaseRemoteConfigSdk();
  FirebaseRemoteConfigSdk(RemoteConfigSettings settings, std::shared_ptr<IHttpTransport> transport);
  // Aborts a fetch still running and waits until its callback has returned.
  ~FirebaseRemoteConfigSdk();
  FirebaseRemoteConfigSdk(const FirebaseRemoteConfigSdk&) = delete;
  FirebaseRemoteConfigSdk& operator=(const FirebaseRemoteConfigSdk&) = delete;

  // The service the game uses: made at first use with the machine's settings.
  static std::shared_ptr<FirebaseRemoteConfigSdk> DefaultInstance();

  void SetDefaults(const std::map<std::string, std::string>& defaults);
  // Asks the server for the values. The stand-in keeps no cache, so every fetch asks the server
  // whatever the expiry; the expiry is recorded. `onDone` runs once, on the thread the fetch
  // ends on.
  void FetchAsync(std::chrono::seconds cacheExpiration, FetchCallback onDone);
  // Makes the last fetched values the active ones; false when there was nothing new to activate.
  bool Activate();

  ConfigInfo Info() const;
  ConfigValue GetValue(const std::string& key) const;
  // Every key with an activated or a default value, sorted.
  std::vector<std::string> Keys() const;

  // The expiry of the last fetch asked for (for tests).
  std::chrono::seconds LastCacheExpiration() const;
  // Blocks until no fetch is running or the limit passes; true when none is (for tests).
  bool WaitUntilIdle(std::chrono::milliseconds limit) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  std::shared_ptr<IHttpTransport> transport_;
};

}  // namespace Engine::Sdk
