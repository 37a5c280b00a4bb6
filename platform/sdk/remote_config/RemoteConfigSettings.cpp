#include "platform/sdk/remote_config/RemoteConfigSettings.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/log/Log.hpp"
#include "platform/os/SystemEnvironment.hpp"

namespace Engine::Sdk {
namespace {
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
}

RemoteConfigSettings RemoteConfigSettings::LoadFile(const std::filesystem::path& file) {
  RemoteConfigSettings settings;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return settings;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size > kMaxFileBytes) {
    Log::Warning("Remote configuration settings file cannot be read: " + file.string());
    return settings;
  }
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    Log::Warning("Remote configuration settings file is not a JSON object: " + file.string());
    return settings;
  }
  if (auto url = json.find("Url"); url != json.end() && url->is_string()) settings.Url = url->get<std::string>();
  return settings;
}

RemoteConfigSettings RemoteConfigSettings::Load() { return Load(SystemEnvironment::Instance()); }

RemoteConfigSettings RemoteConfigSettings::Load(const IEnvironment& environment) {
  if (auto url = environment.Get(UrlVariable); url && !url->empty()) {
    RemoteConfigSettings settings;
    settings.Url = *url;
    return settings;
  }
  std::string file = environment.Get(FileVariable).value_or(std::string());
  if (file.empty()) file = DefaultFile;
  return LoadFile(file);
}

}  // namespace Engine::Sdk
