/*
 * Gathers facts about the game and the machine into a plain struct, then renders that struct as
 * bullet lines. Collect reads the engine's global state, while Format and AspectRatioName depend
 * on their arguments alone and can be run on made-up facts.
 */
#include "qa_tools/clickup/SystemInformation.hpp"

#include <algorithm>

#include "platform/core/SceneManager.hpp"
#include "platform/loop/Application.hpp"
#include "platform/os/DeviceInfo.hpp"
#include "platform/render/Screen.hpp"
#include "platform/text/Format.hpp"
#include "qa_tools/clickup/EngineIdentity.hpp"

namespace QATools::ClickUp::SystemInformation {

SystemFacts Collect(const std::string& renderer) {
  SystemFacts facts;
  facts.productName = Engine::Application::productName();
  facts.appVersion = Engine::Application::version();
  facts.platform = Engine::Application::platform();
  facts.installMode = Engine::Application::isDebugBuild() ? "DeveloperBuild" : "Unknown";
  facts.engineName = EngineIdentity::Name;
  facts.engineVersion = EngineIdentity::Version;
  // Without a current scene manager the name stays empty, and the report shows "Current Scene: "
  // with nothing behind it.
  if (auto* scenes = Engine::SceneManager::Current()) facts.sceneName = scenes->GetActiveScene().name();
  facts.deviceModel = Engine::DeviceInfo::DeviceModel();
  facts.operatingSystem = Engine::DeviceInfo::OperatingSystem();
  facts.screenWidth = Engine::Screen::width();
  facts.screenHeight = Engine::Screen::height();
  facts.processor = Engine::DeviceInfo::ProcessorName();
  facts.processorCount = Engine::DeviceInfo::ProcessorCount();
  facts.systemMemoryMB = Engine::DeviceInfo::SystemMemoryMB();
  facts.rendererModel = renderer;
  // Only the exact name "sdl" maps to an API; any other renderer is reported as "none". The memory
  // and shader level below are fixed values, not measurements.
  facts.rendererApi = renderer == "sdl" ? "SDL_Renderer 2" : "none";
  facts.rendererMemoryMB = 0;
  facts.rendererShaderLevel = "0";
  return facts;
}

std::string Format(const SystemFacts& facts) {
  // Shared start of the two engine lines, giving " * [Engine] Version: 1.0" with the current
  // identity.
  const std::string engine = " * [" + facts.engineName + "] ";
  std::string text;
  text += Engine::Format(" * [App] Name: {0}\n", facts.productName);
  text += Engine::Format(" * [App] Version: {0}\n", facts.appVersion);
  text += Engine::Format(" * [App] Platform: {0}\n", facts.platform);
  text += Engine::Format(" * [App] InstallMode: {0}\n", facts.installMode);
  text += engine + Engine::Format("Version: {0}\n", facts.engineVersion);
  text += engine + Engine::Format("Current Scene: {0}\n", facts.sceneName);
  text += Engine::Format(" * [Device] Model: {0}\n", facts.deviceModel);
  text += Engine::Format(" * [Device] OS: {0}\n", facts.operatingSystem);
  text += Engine::Format(" * [Device] Screen Size: {0}x{1} (Aspect Ratio={2})\n", facts.screenWidth,
                         facts.screenHeight, AspectRatioName(facts.screenWidth, facts.screenHeight));
  text += Engine::Format(" * [Device] Processor: {0} ({1} cores)\n", facts.processor, facts.processorCount);
  text += Engine::Format(" * [Device] System Memory: {0} MB\n", facts.systemMemoryMB);
  text += Engine::Format(" * [Device] Renderer Model: {0}\n", facts.rendererModel);
  text += Engine::Format(" * [Device] Renderer API: {0}\n", facts.rendererApi);
  text += Engine::Format(" * [Device] Renderer Memory: {0} MB\n", facts.rendererMemoryMB);
  text += Engine::Format(" * [Device] Renderer Shader Level: {0}\n", facts.rendererShaderLevel);
  return text;
}

std::string AspectRatioName(int width, int height) {
  // Sorting the sides makes orientation irrelevant: 1080x1920 is named like 1920x1080.
  const int longer = std::max(width, height);
  const int shorter = std::min(width, height);
  // A screen without size has no shape; it falls to the last row like a square one.
  const float ratio = shorter > 0 ? static_cast<float>(longer) / static_cast<float>(shorter) : 0.0f;
  struct Row {
    float atLeast;
    const char* name;
  };
  // The first row reached wins, so the limits must stay in descending order. They are lower
  // bounds, not exact shapes: 1920x1080 is about 1.778 and passes 1.77 as "16:9", and 2160x1080,
  // at 2.0, gets the same name. Limits and ratio are both float on purpose of equality: 1920x1200
  // yields exactly 1.6f, whereas a double ratio would fall just below it and be named "3:2".
  static constexpr Row rows[] = {{2.4f, "> 21:9"}, {2.33f, "21:9"}, {1.77f, "16:9"}, {1.6f, "16:10"},
                                 {1.5f, "3:2"},    {1.33f, "4:3"},  {1.25f, "5:4"}};
  for (const Row& row : rows)
    if (ratio >= row.atLeast) return row.name;
  return "< 5:4";
}

}  // namespace QATools::ClickUp::SystemInformation
