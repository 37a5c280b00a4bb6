#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/drivers/sdl/SdlTextureCache.hpp"
#include "platform/log/Log.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

std::string Circles(int count) {
  std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)";
  for (int i = 0; i < count; ++i)
    text += "<circle cx=\"" + std::to_string(i % 100) + "\" cy=\"" + std::to_string(i / 100 % 100) + "\" r=\"40\" fill=\"#8080ff\"/>";
  return text + "</svg>";
}

}  // namespace

// Rasterising an SVG runs on the main thread in one call; one that would hold it for minutes
// (60,000 circles) is refused before it starts, with a line naming the file and the bound, and
// is drawn as a missing image: too many bytes, too many elements, or too many elements for the
// pixels asked. An ordinary one still draws, and the same file smaller too.
TEST(SvgCost, AnSvgTooCostlyToRasteriseIsRefusedBeforeItStarts) {
  Vantorel::Testing::TempFolder folder;
  std::ofstream(folder.Path() / "SixtyThousand.svg") << Circles(60000);
  std::ofstream(folder.Path() / "ManyElements.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg">)"
                                                    << [] {
                                                         std::string circles;
                                                         for (int i = 0; i < 3000; ++i) circles += R"(<circle r="9"/>)";
                                                         return circles;
                                                       }()
                                                    << "</svg>";
  std::ofstream(folder.Path() / "Fine.svg") << Circles(100);
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                  SDL_DestroyRenderer);
  Engine::SdlTextureCache cache(renderer.get(), folder.Path());
  Engine::ScopedLogCapture log;

  EXPECT_EQ(cache.Get("SixtyThousand.svg", 1024, 1024), nullptr);
  EXPECT_EQ(cache.Get("ManyElements.svg", 64, 64), nullptr);
  EXPECT_EQ(cache.Get("Fine.svg", 2048, 2048), nullptr);
  EXPECT_NE(cache.Get("Fine.svg", 256, 256), nullptr);
  EXPECT_EQ(cache.texturesRasterised(), 1);
  const auto errors = log->Messages(Engine::LogType::Error);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("SixtyThousand.svg' is not drawn: "), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(" bytes is more than an SVG may have (262144)"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("ManyElements.svg' is not drawn: 3001 elements are more than an SVG may have (2000)"),
            std::string::npos)
      << errors[1];
  EXPECT_NE(errors[2].find("Fine.svg' is not drawn at 2048 x 2048: its 101 elements over that many pixels cost more"),
            std::string::npos)
      << errors[2];
}
