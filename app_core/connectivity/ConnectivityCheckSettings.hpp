#pragma once

#include <string>
#include <string_view>

namespace BrannicGames::Internet {

// The public endpoint that answers a working connection with 204 and an empty body: scheme,
// host and optional port, without a path. Tests point it at a loopback server.
class ConnectivityCheckSettings {
 public:
  ConnectivityCheckSettings() = delete;

  static constexpr std::string_view DefaultHost = "https://connectivitycheck.gstatic.com";
  static inline const std::string CheckPath = "/generate_204";
  static constexpr long ExpectedStatus = 204;

  static std::string Host();
  // An empty text puts the default back.
  static void SetHost(std::string host);
  static std::string CheckUrl() { return Host() + CheckPath; }
};

}  // namespace BrannicGames::Internet
