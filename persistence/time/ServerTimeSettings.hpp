#pragma once

#include <string>
#include <string_view>

namespace BrannicGames::EpochTime {

// Where the back-end that tells the server time lives: scheme, host and optional port, with
// no path ("https://backend.example:8443"). Tests point it at a loopback server.
class ServerTimeSettings {
 public:
  ServerTimeSettings() = delete;

  static constexpr std::string_view DefaultBackendHost = "https://backend.brannicgames.com";

  static std::string BackendHost();
  // An empty text puts the default back.
  static void SetBackendHost(std::string host);
};

}  // namespace BrannicGames::EpochTime
