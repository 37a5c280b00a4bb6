/*
 * Tests the system header rule at two levels. The first test asks IsSystemHeader and
 * MayIncludeSystemHeaders about single paths; the second plants a small tree in a temporary
 * folder, runs ScanLayeredFolders over it and compares the reported lines. Neither reads the real
 * source tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/layering/IncludeScan.hpp"
#include "tests/layering/SystemHeaders.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing::Layering {
namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, because opening an output stream does not create them.
void WriteSource(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST(SystemHeaders, SdlCurlAndPosixHeadersAreTheDriversOwn) {
  struct Case {
    const char* header;
    bool system;
  };
  // The near misses matter as much as the hits: platform/net/HttpClient.hpp contains "net/" but
  // does not start with it.
  const Case cases[] = {
      {"SDL.h", true},           {"SDL_image.h", true},      {"SDL_mixer.h", true},  {"SDL2/SDL.h", true},
      {"curl/curl.h", true},     {"unistd.h", true},         {"fcntl.h", true},      {"sys/stat.h", true},
      {"sys/socket.h", true},    {"netinet/in.h", true},     {"arpa/inet.h", true},  {"spawn.h", true},
      {"pthread.h", true},       {"dirent.h", true},
      // The C and C++ standard headers, other libraries and the tree's own are not.
      {"stdlib.h", false},       {"cstdio", false},          {"thread", false},      {"filesystem", false},
      {"sqlite3.h", false},      {"nlohmann/json.hpp", false}, {"imgui.h", false},   {"SDLish.hpp", false},
      {"platform/net/HttpClient.hpp", false}, {"platform/drivers/sdl/SdlVideoDriver.hpp", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSystemHeader(c.header), c.system) << c.header;
  EXPECT_TRUE(MayIncludeSystemHeaders("platform/drivers/posix/Files.cpp"));
  EXPECT_TRUE(MayIncludeSystemHeaders("platform/drivers/sdl/SdlVideoDriver.cpp"));
  EXPECT_FALSE(MayIncludeSystemHeaders("platform/storage/Files.cpp"));
  EXPECT_FALSE(MayIncludeSystemHeaders("platform/drivers.cpp"));
  EXPECT_FALSE(MayIncludeSystemHeaders("services/analytics/AppAnalytics.cpp"));
}

TEST(SystemHeaders, AnOsHeaderOutsideTheDriversIsReportedWithItsFileAndLine) {
  TempFolder tree;
  // The two driver files include headers of the restricted kind, and show that a file can be read
  // and counted without being reported.
  WriteSource(tree.Path() / "platform/drivers/posix/Files.cpp", "#include <fcntl.h>\n#include <unistd.h>\n");
  WriteSource(tree.Path() / "platform/drivers/curl/HttpTransfer.cpp", "#include <curl/curl.h>\n");
  WriteSource(tree.Path() / "platform/storage/Files.cpp", "#include <filesystem>\n#include <sys/stat.h>\n");
  WriteSource(tree.Path() / "battle/units/Unit.cpp", "#include <SDL.h>\n");
  // Spaces after the # and quotes instead of angle brackets must not hide the include.
  WriteSource(tree.Path() / "services/net/Net.cpp", "#  include \"curl/curl.h\"\n");
  // Outside the layers: not read.
  WriteSource(tree.Path() / "apps/vantorel/Options.cpp", "#include <unistd.h>\n");
  WriteSource(tree.Path() / "tests/platform/Server.hpp", "#include <sys/socket.h>\n");

  const ScanResult result = ScanLayeredFolders(tree.Path());

  std::vector<std::string> lines;
  for (const ForbiddenInclude& include : result.forbidden) lines.push_back(include.Describe());
  // Five of the seven files lie in layered folders; the apps and tests files are not counted.
  EXPECT_EQ(result.filesScanned, 5);
  // The lines follow path order, not the order of writing. The header is shown in quotes even
  // where the source used angle brackets, and the number is the include's own line: 2 for
  // sys/stat.h, which comes after filesystem.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "battle/units/Unit.cpp:1: battle may not include SDL, curl or POSIX headers: #include \"SDL.h\"",
                       "platform/storage/Files.cpp:2: platform may not include SDL, curl or POSIX headers: "
                       "#include \"sys/stat.h\"",
                       "services/net/Net.cpp:1: services may not include SDL, curl or POSIX headers: "
                       "#include \"curl/curl.h\"",
                   }));
}

}  // namespace
}  // namespace Vantorel::Testing::Layering
