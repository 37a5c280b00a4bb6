#include "qa_tools/console/BuildInfo.hpp"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/content/JsonReader.hpp"
#include "platform/loop/Application.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "qa_tools/clickup/EngineIdentity.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"

namespace QATools {
namespace {

std::optional<std::string> ReadManifestFile() {
  std::ifstream file(Engine::StoragePaths::StreamingAssetsPath() / BuildInfo::ManifestResource);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::function<std::optional<std::string>()>& Source() {
  static std::function<std::optional<std::string>()> source = &ReadManifestFile;
  return source;
}

std::string& Kept() {
  static std::string kept;
  return kept;
}

std::string LabelLine(const std::string& label, const std::string& value) {
  return label + ":\n<color=\"yellow\">" + value + "</color>\n";
}

std::string Build() {
  const std::string engine = ClickUp::EngineIdentity::Name;
  std::optional<std::string> manifestText = Source()();
  if (!manifestText) {
    return "\n" + engine + " Editor\n\n" + LabelLine("App Version", Engine::Application::version()) + "\n";
  }
  nlohmann::json manifest = Engine::JsonReader::Parse(*manifestText);
  if (!manifest.is_object()) throw std::runtime_error("The build manifest is not a JSON object");
  std::string lowerEngine = engine;
  for (char& c : lowerEngine) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  struct Row {
    std::string label, key;
  };
  const Row rows[] = {{"Build Target", "cloudBuildTargetName"}, {"Build Environment", "buildEnv"},
                      {"Build Number", "buildNumber"},          {"Build Id", "buildId"},
                      {"Start Time", "buildStartTime"},         {"", ""},
                      {"Project Id", "projectId"},              {"Bundle Id", "bundleId"},
                      {engine + " Version", lowerEngine + "Version"}, {"XCode Version", "xcodeVersion"},
                      {"", ""},                                 {"Branch", "scmBranch"},
                      {"Commit", "scmCommitId"},                {"", ""}};
  std::string text = "\n" + LabelLine("App Version", Engine::Application::version());
  for (const Row& row : rows) {
    if (row.key.empty()) {
      text += "\n";
      continue;
    }
    auto found = manifest.find(row.key);
    if (found == manifest.end()) continue;
    text += LabelLine(row.label, found->is_string() ? found->get<std::string>() : found->dump());
  }
  return text;
}

}  // namespace

Engine::Task<std::string> BuildInfo::ShowBuildInfo() {
  if (Kept().empty()) {
    try {
      Kept() = Build();
    } catch (...) {
      return Engine::Tasks::FromException<std::string>(std::current_exception());
    }
  }
  return Engine::Tasks::FromResult(Kept());
}

void BuildInfo::SetManifestSource(std::function<std::optional<std::string>()> source) {
  Source() = source ? std::move(source) : &ReadManifestFile;
  Kept().clear();
}

void BuildInfo::RegisterTesterActions() {
  QAToolsRegistry::RegisterLabel(Category, "BuildInfo.ShowBuildInfo", &ShowBuildInfo, {}, 0.1f);
}

}  // namespace QATools
