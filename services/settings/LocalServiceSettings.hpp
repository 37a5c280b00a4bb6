#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/os/IEnvironment.hpp"

namespace BrannicGames::Settings {

// Where the outside services live (the static file host, the support mailbox) differs between
// the studio's accounts and a developer's machine, so none of it is a source constant. A value
// comes from its environment variable or, when that is not set, from the member of the same
// purpose in the local settings file: the file named by VANTOREL_SERVICE_SETTINGS (default
// local/services.json in the working folder), one JSON object of texts kept out of version
// control. A missing file is no error; one that cannot be read is named in one warning
// (Engine::SettingsFile).
class LocalServiceSettings {
 public:
  LocalServiceSettings() = delete;

  static constexpr const char* FileVariable = "VANTOREL_SERVICE_SETTINGS";
  static constexpr const char* DefaultFile = "local/services.json";

  // The variable's value, else the file's text member, else none.
  static std::optional<std::string> Read(const Engine::IEnvironment& environment, const char* variable,
                                         const char* fileMember);
  // Only the file's text member.
  static std::optional<std::string> ReadFile(const std::filesystem::path& file, const char* fileMember);
};

}  // namespace BrannicGames::Settings
