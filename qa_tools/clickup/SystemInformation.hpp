#pragma once

#include <string>

namespace QATools::ClickUp {

// The facts about the game and the machine that a task can carry.
struct SystemFacts {
  std::string productName, appVersion, platform, installMode;
  std::string engineName, engineVersion, sceneName;
  std::string deviceModel, operatingSystem;
  int screenWidth = 0, screenHeight = 0;
  std::string processor;
  int processorCount = 0;
  long systemMemoryMB = 0;
  std::string rendererModel, rendererApi;
  long rendererMemoryMB = 0;
  std::string rendererShaderLevel;
};

namespace SystemInformation {

// The running game and this machine; `renderer` names the video back-end in use.
SystemFacts Collect(const std::string& renderer);
// One " * [Kind] Label: value" line each, every line ending in "\n".
std::string Format(const SystemFacts& facts);
// The name of the screen's shape: the longer side over the shorter, against the usual ratios.
std::string AspectRatioName(int width, int height);

}  // namespace SystemInformation
}  // namespace QATools::ClickUp
