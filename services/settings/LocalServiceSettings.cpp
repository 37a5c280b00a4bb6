/*
 * Looks up one service setting as text, first in the environment and then in a local JSON file.
 * The file is read again on each lookup that gets that far, as nothing is kept between calls.
 */
#include "services/settings/LocalServiceSettings.hpp"

#include <nlohmann/json.hpp>

#include "platform/storage/SettingsFile.hpp"

namespace BrannicGames::Settings {

std::optional<std::string> LocalServiceSettings::ReadFile(const std::filesystem::path& file, const char* fileMember) {
  std::optional<nlohmann::json> json = Engine::SettingsFile::Read(file, "Service settings");
  if (!json) return std::nullopt;
  auto member = json->find(fileMember);
  // A member that is not text, such as a number, counts as absent and is not converted.
  if (member == json->end() || !member->is_string()) return std::nullopt;
  return member->get<std::string>();
}

std::optional<std::string> LocalServiceSettings::Read(const Engine::IEnvironment& environment, const char* variable,
                                                      const char* fileMember) {
  if (auto value = environment.Get(variable)) return value;
  std::string file = environment.Get(FileVariable).value_or(std::string());
  // A file variable set to an empty text counts as not set.
  if (file.empty()) file = DefaultFile;
  return ReadFile(file, fileMember);
}

}  // namespace BrannicGames::Settings
