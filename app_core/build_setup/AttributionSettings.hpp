#pragma once

#include <filesystem>
#include <string>

#include "platform/os/IEnvironment.hpp"

namespace BrannicGames::BuildSetuper::Runtime {

// The application's key and secret at the attribution service. They are account settings and
// never part of the sources or the content: they come from the environment variables
// VANTOREL_ATTRIBUTION_KEY and VANTOREL_ATTRIBUTION_SECRET or, for each one not set there, from
// the local file named by VANTOREL_ATTRIBUTION_SETTINGS (default: local/attribution.json in the
// working folder), a JSON object {"SdkKey": "...", "SdkSecret": "..."} kept out of version
// control. Unset values are empty. Neither value is ever written to a log.
struct AttributionSettings {
  std::string SdkKey;
  std::string SdkSecret;

  static constexpr const char* KeyVariable = "VANTOREL_ATTRIBUTION_KEY";
  static constexpr const char* SecretVariable = "VANTOREL_ATTRIBUTION_SECRET";
  static constexpr const char* FileVariable = "VANTOREL_ATTRIBUTION_SETTINGS";
  static constexpr const char* DefaultFile = "local/attribution.json";

  // Reads the settings as described above. A file that is missing is no error; one that cannot
  // be read is named in one warning, without any of its text.
  static AttributionSettings Load();
  // The same, with the variables read from `environment` instead of the process's own.
  static AttributionSettings Load(const Engine::IEnvironment& environment);
  // Reads only the file; missing values stay empty.
  static AttributionSettings LoadFile(const std::filesystem::path& file);
};

}  // namespace BrannicGames::BuildSetuper::Runtime
