/*
 * Gathers the tracker's settings from a JSON file and the environment, and judges whether the host
 * may be used. The file is read first over the built-in defaults, then a non-empty token or host
 * variable replaces the file's value. HostProblem looks only at the host text and contacts
 * nothing.
 */
#include "qa_tools/clickup/ClickUpSettings.hpp"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/os/SystemEnvironment.hpp"
#include "platform/storage/SettingsFile.hpp"

namespace QATools::ClickUp {
namespace {

// A missing key or a value that is not a string leaves the target as it was, which is how the
// defaults survive a partial file.
void ReadText(const nlohmann::json& json, const char* key, std::string& into) {
  if (auto found = json.find(key); found != json.end() && found->is_string()) into = found->get<std::string>();
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

ClickUpSettings ClickUpSettings::LoadFile(const std::filesystem::path& file) {
  ClickUpSettings settings;
  std::optional<nlohmann::json> json = Engine::SettingsFile::Read(file, "Task tracker settings");
  if (!json) return settings;
  ReadText(*json, "Token", settings.Token);
  ReadText(*json, "Host", settings.Host);
  ReadText(*json, "TeamName", settings.TeamName);
  ReadText(*json, "DefaultBoardPath", settings.DefaultBoardPath);
  return settings;
}

ClickUpSettings ClickUpSettings::Load() { return Load(Engine::SystemEnvironment::Instance()); }

ClickUpSettings ClickUpSettings::Load(const Engine::IEnvironment& environment) {
  // A variable that is set but empty counts as not set, here and for the token and host below, so
  // it cannot blank out a value from the file.
  std::string file = environment.Get(FileVariable).value_or(std::string());
  if (file.empty()) file = DefaultFile;
  ClickUpSettings settings = LoadFile(file);
  if (auto token = environment.Get(TokenVariable); token && !token->empty()) settings.Token = *token;
  if (auto host = environment.Get(HostVariable); host && !host->empty()) settings.Host = *host;
  return settings;
}

std::string ClickUpSettings::HostProblem() const {
  const std::string where = std::string(" (") + HostVariable + " or \"Host\" in " + DefaultFile + ")";
  if (Host.empty()) return "The task tracker's host is not set" + where;
  std::string rest;
  if (StartsWith(Host, "https://")) {
    rest = Host.substr(8);
  } else if (StartsWith(Host, "http://127.0.0.1") || StartsWith(Host, "http://localhost") ||
             StartsWith(Host, "http://[::1]")) {
    rest = Host.substr(7);
  } else {
    return "The task tracker's host must be an https address" + where;
  }
  const bool plainHost = !rest.empty() && rest.find_first_of("/?#@ \r\n") == std::string::npos;
  if (!plainHost) return "The task tracker's host must be a scheme and a host name alone" + where;
  // "http://localhost.example" must not pass for this machine.
  if (StartsWith(Host, "http://")) {
    // Cuts the port off at the last colon: "localhost:8080" gives "localhost" and "[::1]:8080"
    // gives "[::1]". A bare "[::1]" is kept whole, since its last colon belongs to the address and
    // the cut would leave "[:".
    const std::string hostName = rest.substr(0, rest.rfind(':') == std::string::npos || rest == "[::1]" ? rest.size() : rest.rfind(':'));
    if (hostName != "127.0.0.1" && hostName != "localhost" && hostName != "[::1]")
      return "The task tracker's host must be an https address" + where;
  }
  return {};
}

}  // namespace QATools::ClickUp
