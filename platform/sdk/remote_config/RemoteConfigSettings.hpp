#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/os/IEnvironment.hpp"

namespace Engine::Sdk {

// Where the remote-configuration service stand-in fetches its values: a URL that answers a GET
// with one JSON object of key -> value. It is a machine setting, never part of the sources: the
// environment variable VANTOREL_REMOTE_CONFIG_URL or, when that is not set, the local file
// named by VANTOREL_REMOTE_CONFIG_SETTINGS (default: local/remote_config.json in the working
// folder), a JSON object {"Url": "https://..."}. No URL means there is no remote configuration
// on this machine: every fetch fails at once.
struct RemoteConfigSettings {
  std::string Url;
  // A fetch that has not ended by then fails, so no worker waits on a stalled server for ever.
  std::chrono::milliseconds FetchTimeout{10000};

  static constexpr const char* UrlVariable = "VANTOREL_REMOTE_CONFIG_URL";
  static constexpr const char* FileVariable = "VANTOREL_REMOTE_CONFIG_SETTINGS";
  static constexpr const char* DefaultFile = "local/remote_config.json";

  // From the process's environment, as described above.
  static RemoteConfigSettings Load();
  static RemoteConfigSettings Load(const IEnvironment& environment);
  // Reads only the file. A missing file is no error; one that cannot be read or is not a JSON
  // object is named in one warning and gives no URL.
  static RemoteConfigSettings LoadFile(const std::filesystem::path& file);
};

}  // namespace Engine::Sdk
