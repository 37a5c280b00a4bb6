/*
 * Checks, without a network, the system text added to a task and the loading of the tracker
 * settings. Aspect ratio names are tested alone and then inside the formatted text, which is built
 * from plain facts filled in by hand. Settings are read from a temporary file and an in-memory
 * environment, so the machine's own configuration plays no part.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/os/InMemoryEnvironment.hpp"
#include "qa_tools/clickup/ClickUpSettings.hpp"
#include "qa_tools/clickup/SystemInformation.hpp"
#include "tests/support/TempFolder.hpp"

using namespace QATools::ClickUp;

// The ratio takes the longer side first, so 1080x2400 and 2400x1080 agree. Between two rows the
// lower one wins: 2400/1080 is about 2.22, short of 21:9 (2.33), hence "16:9", while 2640/1080 at
// 2.44 is past it. A size of 0x0 must give the lowest name.
TEST(AspectRatioName, NamesTheLongerSideOverTheShorterByTheFirstRowThatHolds) {
  struct Case {
    int width, height;
    const char* name;
  } cases[] = {{1080, 2400, "16:9"},  {1080, 2520, "21:9"}, {1080, 2640, "> 21:9"}, {1536, 2048, "4:3"},
               {1000, 1000, "< 5:4"}, {2400, 1080, "16:9"}, {1920, 1200, "16:10"},  {1920, 1280, "3:2"},
               {1280, 1024, "5:4"},   {540, 960, "16:9"},   {0, 0, "< 5:4"}};
  for (const Case& c : cases)
    EXPECT_EQ(SystemInformation::AspectRatioName(c.width, c.height), c.name) << c.width << "x" << c.height;
}

TEST(SystemInformationText, ListsTheAppTheEngineAndTheDeviceOneLineEach) {
  SystemFacts facts;
  facts.productName = "Vantorel";
  facts.appVersion = "1.2";
  facts.platform = "LinuxPlayer";
  facts.installMode = "DeveloperBuild";
  facts.engineName = "Engine";
  facts.engineVersion = "1.0";
  facts.sceneName = "Hub";
  facts.deviceModel = "PC";
  facts.operatingSystem = "Linux";
  facts.screenWidth = 1080;
  facts.screenHeight = 2400;
  facts.processor = "CPU";
  facts.processorCount = 8;
  facts.systemMemoryMB = 16000;
  facts.rendererModel = "sdl";
  facts.rendererApi = "SDL_Renderer 2";
  facts.rendererMemoryMB = 0;
  facts.rendererShaderLevel = "0";
  // The last line ends with a line break too, and a renderer memory of 0 is printed, not left out.
  EXPECT_EQ(SystemInformation::Format(facts),
            " * [App] Name: Vantorel\n * [App] Version: 1.2\n * [App] Platform: LinuxPlayer\n"
            " * [App] InstallMode: DeveloperBuild\n * [Engine] Version: 1.0\n * [Engine] Current Scene: Hub\n"
            " * [Device] Model: PC\n * [Device] OS: Linux\n * [Device] Screen Size: 1080x2400 (Aspect Ratio=16:9)\n"
            " * [Device] Processor: CPU (8 cores)\n * [Device] System Memory: 16000 MB\n"
            " * [Device] Renderer Model: sdl\n * [Device] Renderer API: SDL_Renderer 2\n"
            " * [Device] Renderer Memory: 0 MB\n * [Device] Renderer Shader Level: 0\n");
}

TEST(ClickUpSettingsLoad, TheEnvironmentOverridesTheLocalFileAndTheTeamHasItsDefault) {
  Vantorel::Testing::TempFolder folder;
  const auto file = folder.Path() / "tracker.json";
  {
    // The inner scope closes the stream, so the text is on disk before Load reads it.
    std::ofstream out(file);
    out << R"({"Token":"from-file","Host":"https://file.example","DefaultBoardPath":"A/B"})";
  }
  // The first variable says which file to read; the second replaces that file's token. Host and
  // board path have no variable here and keep the file's values.
  Engine::InMemoryEnvironment environment({{ClickUpSettings::FileVariable, file.string()},
                                           {ClickUpSettings::TokenVariable, "from-env"}});
  ClickUpSettings settings = ClickUpSettings::Load(environment);
  EXPECT_EQ(settings.Token, "from-env");
  EXPECT_EQ(settings.Host, "https://file.example");
  EXPECT_EQ(settings.DefaultBoardPath, "A/B");
  EXPECT_EQ(settings.TeamName, "Brannic Games");

  {
    // Opening the file again truncates it, so the earlier keys are gone.
    std::ofstream out(file);
    out << R"({"TeamName":"QA Team"})";
  }
  EXPECT_EQ(ClickUpSettings::LoadFile(file).TeamName, "QA Team");
  // A file that does not exist is no error: the settings come back with their defaults.
  ClickUpSettings missing = ClickUpSettings::LoadFile(folder.Path() / "none.json");
  EXPECT_EQ(missing.Token, "");
  EXPECT_EQ(missing.TeamName, "Brannic Games");
}
