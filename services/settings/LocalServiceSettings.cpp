#include "services/settings/LocalServiceSettings.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/log/Log.hpp"

namespace BrannicGames::Settings {
namespace {
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
}  // namespace

std::optional<std::string> LocalServiceSettings::ReadFile(const std::filesystem::path& file, const char* fileMember) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size > kMaxFileBytes) {
    Engine::Log::Warning("Service settings file cannot be read: " + file.string());
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    Engine::Log::Warning("Service settings file is not a JSON object: " + file.string());
    return std::nullopt;
  }
  auto member = json.find(fileMember);
  if (member == json.end() || !member->is_string()) return std::nullopt;
  return member->get<std::string>();
}

std::optional<std::string> LocalServiceSettings::Read(const Engine::IEnvironment& environment, const char* variable,
                                                      const char* fileMember) {
  if (auto value = environment.Get(variable)) return value;
  std::string file = environment.Get(FileVariable).value_or(std::string());
  if (file.empty()) file = DefaultFile;
  return ReadFile(file, fileMember);
}

}  // namespace BrannicGames::Settings
