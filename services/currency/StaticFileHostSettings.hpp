#pragma once

#include <string>
#include <string_view>

#include "platform/os/IEnvironment.hpp"

namespace BrannicGames::Currency {

// The base URL of the static file host that serves the exchange and tax rates: scheme, host
// and optional port, no path ("https://files.example:8443"). It is read once, at first use,
// from the environment variable VANTOREL_STATIC_FILE_HOST or the local settings file's member
// "StaticFileHost" (see LocalServiceSettings); tests point it at a loopback server.
class StaticFileHostSettings {
 public:
  StaticFileHostSettings() = delete;

  static constexpr std::string_view DefaultBaseUrl = "https://storage.brannicgames.com";
  static constexpr const char* Variable = "VANTOREL_STATIC_FILE_HOST";
  static constexpr const char* FileMember = "StaticFileHost";

  static std::string BaseUrl();
  // An empty text puts the configured value back (read anew).
  static void SetBaseUrl(std::string baseUrl);

  // The configured value: the setting when it is an http or https URL, else the default (a
  // value of another form is named in one warning).
  static std::string Load(const Engine::IEnvironment& environment);
};

}  // namespace BrannicGames::Currency
