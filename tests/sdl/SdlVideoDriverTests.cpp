// The SDL driver offscreen: its event pump turns SDL's events into the event system's input and
// the screen's size, and its screenshot is the frame the model built.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/drivers/sdl/SdlDrawListRenderer.hpp"
#include "platform/drivers/DebugOverlay.hpp"
#include "platform/drivers/VideoDriverModel.hpp"
#include "platform/drivers/sdl/SdlVideoDriver.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/KeyCode.hpp"
#include "platform/loop/Application.hpp"
#include "platform/os/Clipboard.hpp"
#include "platform/os/ScreenSleep.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/Screen.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tests/sdl/SdlFixture.hpp"

namespace {

// Opens a real SDL driver on an offscreen window over the scene of the base fixture and follows
// data both ways through it. Input tests find a pixel from the built frame's draw commands, queue
// an SDL event there, let PumpEvents hand it to the engine, and step one frame so the event system
// acts on it. That order matters: nothing reaches the game before the pump, and no click is
// delivered before the step. Picture tests go the other way, saving a screenshot, loading it and
// comparing pixels with the draw list. Screen, clipboard, sleep setting and hooks are shared
// engine state, so a test that changes them in a lasting way puts them back.
class SdlVideoDriverTest : public Vantorel::Testing::SdlSceneFixture {
 protected:
  SdlVideoDriverTest() {
    // The path is set before the driver is created, so that it is already in place when the driver
    // starts up.
    Engine::StoragePaths::SetStreamingAssetsPath(VANTOREL_SDL_TEST_DATA);
    std::string reason;
    driver_ = Engine::CreateSdlVideoDriver(reason, Engine::SdlWindowMode::Offscreen);
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // start is only recorded here. An ASSERT_TRUE(driver_) at the head of a test then stops it
    // before the null pointer is used.
    if (!driver_) ADD_FAILURE() << reason;
  }
  ~SdlVideoDriverTest() override {
    // Closed by hand rather than left to the member's own destructor, which would run only after
    // the assets path had been reset.
    driver_.reset();
    Engine::StoragePaths::ResetStreamingAssetsPath();
  }

  static Uint32 WindowId() { return SDL_GetWindowID(Window()); }
  static SDL_Window* Window() {
    // The driver's only window.
    for (Uint32 id = 1; id < 16; ++id) {
      if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
  }
  // Only queues the event: SDL copies it, so the local may go out of scope, and it waits until
  // PumpEvents. A type other than SDL_MOUSEBUTTONDOWN is sent as a release.
  static void PushMouseButton(Uint32 type, SDL_Point at) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = WindowId();
    // Mouse 0 marks a real mouse; SDL gives the mouse events it makes out of touches the special
    // id SDL_TOUCH_MOUSEID instead.
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = at.x;
    event.button.y = at.y;
    SDL_PushEvent(&event);
  }
  // A finger's touch: SDL gives its position in 0..1 of the window.
  static void PushFinger(Uint32 type, SDL_FingerID finger, SDL_Point at) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    // Dividing by the fixture's size is right only while the window has that size: a point at half
    // of kWidth becomes 0.5. After a resize the same pixel needs other divisors.
    event.tfinger.x = static_cast<float>(at.x) / kWidth;
    event.tfinger.y = static_cast<float>(at.y) / kHeight;
    event.tfinger.windowID = WindowId();
    SDL_PushEvent(&event);
  }
  static void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = WindowId();
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    // Only the key's symbol is filled in; the scancode stays 0, so a key sent this way is
    // recognised by its symbol alone.
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
  }

  // Owns the window. Tests reset it to see what happens on closing, and the destructor's reset
  // does nothing if it is already empty.
  std::unique_ptr<Engine::IVideoDriver> driver_;
};

TEST_F(SdlVideoDriverTest, AMouseClickOnTheButtonsPixelReachesItsOnClick) {
  ASSERT_TRUE(driver_);
  int clicks = 0;
  button->onClick().AddListener([&clicks] { ++clicks; });
  // The pixel comes from the frame's own draw command, not from a fixed number, so the test still
  // holds if the scene's layout moves.
  const SDL_Point at = Middle(CommandOf(BuildFrame(), button->gameObject().GetComponent<Engine::Image>()));

  PushMouseButton(SDL_MOUSEBUTTONDOWN, at);
  // Press and release are queued together and taken by one pump, so a click shorter than a frame
  // must still count as one click.
  PushMouseButton(SDL_MOUSEBUTTONUP, at);
  ASSERT_TRUE(driver_->PumpEvents());
  host_.StepFrame();
  EXPECT_EQ(clicks, 1);

  // Beside it (on the panel) nothing is clicked.
  const SDL_Point beside = Middle(CommandOf(BuildFrame(), panel));
  // A full press and release again, so the unchanged count shows that the place decides, not a
  // missing event.
  PushMouseButton(SDL_MOUSEBUTTONDOWN, beside);
  PushMouseButton(SDL_MOUSEBUTTONUP, beside);
  driver_->PumpEvents();
  host_.StepFrame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(SdlVideoDriverTest, ATouchOnTheButtonClicksItAsPointerZeroAndTheNextFingerIsOne) {
  ASSERT_TRUE(driver_);
  int clicks = 0;
  button->onClick().AddListener([&clicks] { ++clicks; });
  const SDL_Point at = Middle(CommandOf(BuildFrame(), button->gameObject().GetComponent<Engine::Image>()));
  const SDL_Point elsewhere = Middle(CommandOf(BuildFrame(), panel));

  // A finger rests on the panel while another taps the button: SDL's own finger ids are large.
  PushFinger(SDL_FINGERDOWN, 9001, elsewhere);
  // The finger on the panel came down first and so holds pointer 0; this one becomes pointer 1.
  // The ids follow the order of touching, not SDL's numbers, although 42 is smaller than 9001.
  PushFinger(SDL_FINGERDOWN, 42, at);
  driver_->PumpEvents();
  host_.StepFrame();
  EXPECT_TRUE(host_.Events().IsPointerPressed(0));
  EXPECT_TRUE(host_.Events().IsPointerPressed(1));
  PushFinger(SDL_FINGERUP, 42, at);
  driver_->PumpEvents();
  host_.StepFrame();
  // The tap counts although another finger is still down, and lifting finger 42 frees pointer 1
  // without disturbing pointer 0.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(host_.Events().IsPointerPressed(1));
  EXPECT_TRUE(host_.Events().IsPointerPressed(0));
}

TEST_F(SdlVideoDriverTest, EscapeIsTheBackKeyAndAQuitClosesTheGame) {
  ASSERT_TRUE(driver_);
  PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  driver_->PumpEvents();
  host_.StepFrame();
  // GetKeyDown tells of a press new in this frame, so it is asked right after the one step that
  // follows the pump.
  EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::Escape));
  PushKey(SDL_KEYUP, SDLK_ESCAPE);
  driver_->PumpEvents();
  host_.StepFrame();
  EXPECT_FALSE(Engine::Input::GetKey(Engine::KeyCode::Escape));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // False is how PumpEvents tells its caller to stop; the mouse test above expects true for
  // ordinary events.
  EXPECT_FALSE(driver_->PumpEvents());
}

TEST_F(SdlVideoDriverTest, LettersDigitsAndFunctionKeysReachTheGameForTheTesterShortcuts) {
  ASSERT_TRUE(driver_);
  // Samples from the ends of the ranges, A and Z, 0 and 9, and F2 and F12, so that a mapping
  // shifted by one at either end shows up.
  const std::vector<std::pair<SDL_Keycode, Engine::KeyCode>> keys = {
      {SDLK_a, Engine::KeyCode::A},       {SDLK_z, Engine::KeyCode::Z},   {SDLK_0, Engine::KeyCode::Alpha0},
      {SDLK_9, Engine::KeyCode::Alpha9}, {SDLK_F2, Engine::KeyCode::F2}, {SDLK_F12, Engine::KeyCode::F12}};
  for (const auto& [sdl, key] : keys) {
    PushKey(SDL_KEYDOWN, sdl);
    driver_->PumpEvents();
    host_.StepFrame();
    EXPECT_TRUE(Engine::Input::GetKeyDown(key)) << Engine::EnumToString(key);
    // Released before the next key goes down, so no key is left held for the following round.
    PushKey(SDL_KEYUP, sdl);
    driver_->PumpEvents();
    host_.StepFrame();
  }
}

TEST_F(SdlVideoDriverTest, TheScreenSleepSettingReachesTheDesktopsScreenSaver) {
  ASSERT_TRUE(driver_);
  Engine::ScreenSleep::Set(Engine::SleepTimeout::NeverSleep);
  // The two settings are opposites: never sleeping means that SDL's screen saver is off.
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  Engine::ScreenSleep::Set(Engine::SleepTimeout::SystemSetting);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  // A setting made before the window opens applies once it does.
  Engine::ScreenSleep::Set(Engine::SleepTimeout::NeverSleep);
  // The window goes but the setting stays in ScreenSleep, so the new driver has to pick it up by
  // itself when it opens, with no further call to Set.
  driver_.reset();
  std::string reason;
  driver_ = Engine::CreateSdlVideoDriver(reason, Engine::SdlWindowMode::Offscreen);
  ASSERT_TRUE(driver_) << reason;
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  // The setting outlives the driver, so it is put back for the tests that follow.
  Engine::ScreenSleep::Set(Engine::SleepTimeout::SystemSetting);
}

TEST_F(SdlVideoDriverTest, TheWindowOpensAtTheDefaultSizeAndAResizeReachesTheScreen) {
  ASSERT_TRUE(driver_);
  EXPECT_EQ(Engine::Screen::width(), Engine::Screen::kDefaultWidth);
  EXPECT_EQ(Engine::Screen::height(), Engine::Screen::kDefaultHeight);
  SDL_SetWindowSize(Window(), 600, 800);
  // The new size reaches Screen through the event pump; resizing the SDL window alone is not
  // enough.
  driver_->PumpEvents();
  EXPECT_EQ(Engine::Screen::width(), 600);
  EXPECT_EQ(Engine::Screen::height(), 800);
}

TEST_F(SdlVideoDriverTest, InAWindowWiderThanTheGameAClickReachesWhatIsDrawnUnderItAndTheBarsAreBlackAndDead) {
  ASSERT_TRUE(driver_);
  SDL_SetWindowSize(Window(), 900, 700);
  driver_->PumpEvents();
  // The game keeps to a 3:4 column in the middle of the window.
  EXPECT_EQ(Engine::Screen::width(), 525);
  EXPECT_EQ(Engine::Screen::height(), 700);
  ASSERT_EQ(Engine::Screen::viewport(), (Engine::Rect{187, 0, 525, 700}));
  button->gameObject().GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, -200});
  int clicks = 0;
  button->onClick().AddListener([&clicks] { ++clicks; });
  // Where the button is drawn, in the window's pixels (origin upper-left).
  const Engine::DrawCommand& face = CommandOf(BuildFrame(), button->gameObject().GetComponent<Engine::Image>());
  float x = 0, y = 0;
  // The mean of the four corners is the middle of the quad, in the game's own coordinates with the
  // origin at the lower left.
  for (const Engine::Vector2& corner : face.corners) {
    x += corner.x / 4;
    y += corner.y / 4;
  }
  // From game to window: x moves right by the left bar's 187 columns, and y is turned over within
  // the 700 rows. Without the 187 the press would land too far left.
  const SDL_Point at{187 + static_cast<int>(x), 700 - static_cast<int>(y)};

  PushMouseButton(SDL_MOUSEBUTTONDOWN, at);
  PushMouseButton(SDL_MOUSEBUTTONUP, at);
  driver_->PumpEvents();
  host_.StepFrame();
  EXPECT_EQ(clicks, 1) << "the press at the button's pixel reaches the button";

  // A press on a bar touches nothing, not even when the release lands on the button.
  const SDL_Point onBar{90, at.y};
  // Column 90 lies inside the left bar, which ends at 186. The row is the button's, so only the
  // column keeps this press out of the game.
  PushMouseButton(SDL_MOUSEBUTTONDOWN, onBar);
  driver_->PumpEvents();
  host_.StepFrame();
  // Pointer -1 is the left mouse button; touches count from 0.
  EXPECT_FALSE(host_.Events().IsPointerPressed(-1));
  PushMouseButton(SDL_MOUSEBUTTONUP, at);
  driver_->PumpEvents();
  host_.StepFrame();
  // The release alone is over the button. A click needs its press there as well, so the count
  // stays at 1.
  EXPECT_EQ(clicks, 1);
  // A finger likewise: on the bar it is no pointer, on the button it clicks.
  auto pushFinger = [](Uint32 type, SDL_FingerID finger, SDL_Point point) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    // The fixture's PushFinger divides by kWidth and kHeight, which would give wrong fractions in
    // this 900 by 700 window, hence a version with these divisors.
    event.tfinger.x = static_cast<float>(point.x) / 900.0f;
    event.tfinger.y = static_cast<float>(point.y) / 700.0f;
    event.tfinger.windowID = WindowId();
    SDL_PushEvent(&event);
  };
  pushFinger(SDL_FINGERDOWN, 7, onBar);
  driver_->PumpEvents();
  host_.StepFrame();
  EXPECT_FALSE(host_.Events().IsPointerPressed(0));
  pushFinger(SDL_FINGERUP, 7, onBar);
  pushFinger(SDL_FINGERDOWN, 8, at);
  // Down and up arrive in the same pump, as with the mouse, and the finger that began on the bar
  // has left nothing behind that blocks this one.
  pushFinger(SDL_FINGERUP, 8, at);
  driver_->PumpEvents();
  host_.StepFrame();
  EXPECT_EQ(clicks, 2);

  // The picture: the whole window, black beside the game, the button where it was pressed.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "vantorel-sdl-driver-bars.png";
  std::string error;
  ASSERT_TRUE(driver_->SaveScreenshot(file, error)) << error;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(file.string().c_str()), SDL_FreeSurface);
  // The picture is already decoded into memory, so the file can go at once, and it leaves no trace
  // even if a later check fails.
  std::filesystem::remove(file);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->w, 900);
  ASSERT_EQ(picture->h, 700);
  auto pixelAt = [&picture](SDL_Point point) {
    Uint32 pixel = 0;
    SDL_LockSurface(picture.get());
    // Copies just the bytes one pixel has, since a PNG may load with 3 or 4 of them. A plain
    // 32-bit read could take in the next pixel or run past the end of the last row.
    std::memcpy(&pixel,
                static_cast<Uint8*>(picture->pixels) + point.y * picture->pitch + point.x * picture->format->BytesPerPixel,
                picture->format->BytesPerPixel);
    SDL_UnlockSurface(picture.get());
    SDL_Color colour{};
    SDL_GetRGB(pixel, picture->format, &colour.r, &colour.g, &colour.b);
    return colour;
  };
  // One point in the upper left, one at the place of the dead press, and one in the right bar,
  // which begins at column 187 + 525 = 712.
  for (SDL_Point bar : {SDL_Point{5, 5}, onBar, SDL_Point{895, 695}}) {
    const SDL_Color colour = pixelAt(bar);
    // The channels cannot be negative, so a sum of 0 means that all three are 0.
    EXPECT_EQ(colour.r + colour.g + colour.b, 0) << "bar at " << bar.x << ", " << bar.y;
  }
  const SDL_Color yellow = pixelAt(at);
  EXPECT_GT(yellow.r, 200);
  EXPECT_GT(yellow.g, 200);
  EXPECT_LT(yellow.b, 50);
  // The game's own background, not the bars', at the column's edge.
  const SDL_Color edge = pixelAt({188, 5});
  EXPECT_EQ(edge.r, Engine::SdlDrawListRenderer::kBackground.r);
}

TEST_F(SdlVideoDriverTest, TheScreenshotIsThePngOfTheLastFrame) {
  ASSERT_TRUE(driver_);
  BuildFrame();
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "vantorel-sdl-driver-shot.png";
  std::string error;
  ASSERT_TRUE(driver_->SaveScreenshot(file, error)) << error;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(file.string().c_str()), SDL_FreeSurface);
  std::filesystem::remove(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->w, kWidth);
  EXPECT_EQ(picture->h, kHeight);
  // Above the panel, the red sprite.
  const Engine::DrawCommand& redQuad = CommandOf(Engine::RenderWorld::Current().LastFrame(), red);
  Uint8 r = 0, g = 0, b = 0;
  const int x = Middle(redQuad).x;
  // Corner 3 is the upper left one. Its y counts from the bottom, so subtracting it from kHeight
  // gives the sprite's top row, and 10 rows further down is well inside the sprite yet still above
  // the panel.
  const int y = kHeight - static_cast<int>(redQuad.corners[3].y) + 10;
  SDL_LockSurface(picture.get());
  Uint32 pixel = 0;
  std::memcpy(&pixel, static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * picture->format->BytesPerPixel,
              picture->format->BytesPerPixel);
  SDL_UnlockSurface(picture.get());
  SDL_GetRGB(pixel, picture->format, &r, &g, &b);
  EXPECT_GT(r, 200);
  EXPECT_LT(g, 50);

  // A file that cannot be written is an error, not a success.
  EXPECT_FALSE(driver_->SaveScreenshot("/nonexistent-folder/shot.png", error));
  // The message has to name the path, so that whoever reads it knows which file failed.
  EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos);
}

TEST_F(SdlVideoDriverTest, AFrameThatDrawsWhatIsOnScreenIsNotPresentedAgainAndAChangeOrALostPictureIs) {
  ASSERT_TRUE(driver_);
  // Presenting hangs on the loop's Render phase, so each StepFrame offers the driver one frame,
  // and FramesPresented counts those it really put on the window.
  const Engine::HookId present = host_.Loop().AddHook(Engine::FramePhase::Render, [this] { driver_->Present(); });
  host_.StepFrame();
  EXPECT_EQ(driver_->FramesPresented(), 1);
  host_.StepFrames(5);
  EXPECT_EQ(driver_->FramesPresented(), 1) << "an unchanged frame keeps the window's picture";

  // Something that moves is presented every frame; the frames run on while nothing does.
  for (int i = 1; i <= 3; ++i) {
    // Each round gives a new x, -1.4, -1.3 and then -1.2, so no two frames are alike: 1 + 3 = 4
    // presented.
    red->transform().SetPosition({-1.5f + 0.1f * static_cast<float>(i), 0, 0});
    host_.StepFrame();
  }
  EXPECT_EQ(driver_->FramesPresented(), 4);
  const auto framesBefore = host_.Loop().GetTime().frameCount;
  host_.StepFrames(3);
  // Shows that the loop really ran its three frames, so the unchanged count of 4 comes from
  // skipped presents and not from a loop that stood still.
  EXPECT_EQ(host_.Loop().GetTime().frameCount, framesBefore + 3);
  EXPECT_EQ(driver_->FramesPresented(), 4);
  // A colour alone, with nothing moved, is enough of a change to present again.
  panel->SetColor({0, 1, 1, 1});
  host_.StepFrame();
  EXPECT_EQ(driver_->FramesPresented(), 5);

  // The window uncovered, or resized: the same frame is drawn again, once.
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  exposed.window.windowID = WindowId();
  SDL_PushEvent(&exposed);
  driver_->PumpEvents();
  // Two steps for one lost picture: the first presents again, the second must not, so the count
  // rises by 1 only. The resize below is tested in the same way.
  host_.StepFrames(2);
  EXPECT_EQ(driver_->FramesPresented(), 6);
  SDL_SetWindowSize(Window(), 600, 800);
  driver_->PumpEvents();
  host_.StepFrames(2);
  EXPECT_EQ(driver_->FramesPresented(), 7);

  // The screenshot after frames that were not presented is the last frame all the same.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "vantorel-sdl-driver-kept.png";
  std::string error;
  ASSERT_TRUE(driver_->SaveScreenshot(file, error)) << error;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(file.string().c_str()), SDL_FreeSurface);
  std::filesystem::remove(file);
  ASSERT_TRUE(picture);
  // The panel was last made cyan, so little red with much green and blue shows that the picture is
  // the newest frame and not an earlier one.
  const SDL_Point middle = Middle(CommandOf(Engine::RenderWorld::Current().LastFrame(), panel));
  Uint32 pixel = 0;
  SDL_LockSurface(picture.get());
  // The window is now 800 high while middle.y was turned over with kHeight. Here kHeight -
  // middle.y gives the height above the bottom again, and 800 minus that is the row in this
  // picture. Since 600 by 800 is exactly 3:4 there are no bars, and x needs no shift.
  std::memcpy(&pixel,
              static_cast<Uint8*>(picture->pixels) + (800 - (kHeight - middle.y)) * picture->pitch +
                  middle.x * picture->format->BytesPerPixel,
              picture->format->BytesPerPixel);
  SDL_UnlockSurface(picture.get());
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(pixel, picture->format, &r, &g, &b);
  EXPECT_LT(r, 50);
  EXPECT_GT(g, 200);
  EXPECT_GT(b, 200);
  // The hook reaches the driver through this test, so it must not stay in the loop once the driver
  // is closed.
  host_.Loop().RemoveHook(present);
}

TEST_F(SdlVideoDriverTest, AHeadlessRunBuildsNoListUntilItsScreenshotAsksForTheLastFrame) {
  ASSERT_TRUE(driver_);
  // No present hook: nothing draws the frames, as in a run without a display.
  const auto built = Engine::RenderWorld::Current().framesBuilt();
  host_.StepFrames(10);
  // Stepping the game costs no draw list by itself: ten frames leave the count where it was.
  EXPECT_EQ(Engine::RenderWorld::Current().framesBuilt(), built);

  const std::filesystem::path file = std::filesystem::temp_directory_path() / "vantorel-sdl-driver-headless.png";
  std::string error;
  ASSERT_TRUE(driver_->SaveScreenshot(file, error)) << error;
  // Exactly one list is built, for the screenshot alone; the ten skipped frames are not made up
  // for.
  EXPECT_EQ(Engine::RenderWorld::Current().framesBuilt(), built + 1);
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(file.string().c_str()), SDL_FreeSurface);
  std::filesystem::remove(file);
  ASSERT_TRUE(picture);
  // The red sprite above the panel and the blue panel: the scene's last frame.
  const Engine::DrawList& list = Engine::RenderWorld::Current().LastFrame();
  const auto colourAt = [&picture](SDL_Point at) {
    Uint32 pixel = 0;
    SDL_LockSurface(picture.get());
    std::memcpy(&pixel, static_cast<Uint8*>(picture->pixels) + at.y * picture->pitch + at.x * picture->format->BytesPerPixel,
                picture->format->BytesPerPixel);
    SDL_UnlockSurface(picture.get());
    SDL_Color colour{};
    SDL_GetRGB(pixel, picture->format, &colour.r, &colour.g, &colour.b);
    return colour;
  };
  const Engine::DrawCommand& redQuad = CommandOf(list, red);
  const SDL_Color top = colourAt({Middle(redQuad).x, kHeight - static_cast<int>(redQuad.corners[3].y) + 10});
  EXPECT_GT(top.r, 200);
  EXPECT_LT(top.g, 50);
  const SDL_Color blue = colourAt(Middle(CommandOf(list, panel)));
  EXPECT_LT(blue.r, 50);
  EXPECT_GT(blue.b, 200);
}

}  // namespace

// This test and those below stand outside the unnamed namespace but can still use its fixture,
// since they are in the same source file.
TEST_F(SdlVideoDriverTest, TheWindowsFocusChangesReachTheApplicationsFocusNotification) {
  ASSERT_TRUE(driver_);
  // What the window's own opening queued comes first.
  driver_->PumpEvents();
  std::vector<bool> changes;
  const auto subscription = Engine::Application::focusChanged().Add([&changes](bool hasFocus) { changes.push_back(hasFocus); });
  for (Uint8 change : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST}) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    event.window.windowID = WindowId();
    SDL_PushEvent(&event);
  }
  // Both events are taken in one pump, and the expected true, then false, shows that neither is
  // dropped or merged and that their order is kept.
  driver_->PumpEvents();
  // The listener refers to the local vector, so it has to be removed before the test returns.
  Engine::Application::focusChanged().Remove(subscription);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(SdlVideoDriverTest, CopiedTextGoesToTheWindowsClipboardWhileTheWindowIsOpen) {
  Engine::Clipboard::Current().SetText("report text");
  // SDL hands out a copy that the caller owns, to be given back with SDL_free. Asking SDL directly
  // shows that the text left the engine's own clipboard object.
  char* text = SDL_GetClipboardText();
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "report text");
  SDL_free(text);
  EXPECT_EQ(Engine::Clipboard::Current().GetText(), "report text");

  // Without the window the in-memory clipboard serves again, and keeps its own text.
  driver_.reset();
  Engine::Clipboard::Current().SetText("headless");
  EXPECT_EQ(Engine::Clipboard::Current().GetText(), "headless");
}

// The driver works on the model it is handed: its window size, input and what it offers while
// open (clipboard, frame capture, text layout, screen-saver switch) go there, not to the
// engine's own screen, event system and hooks.
TEST_F(SdlVideoDriverTest, AHandedInModelGetsTheWindowsSizeInputAndOffers) {
  // The fixture's driver serves the engine's own model. It is closed first so that only the new
  // window exists and the engine holds no offer from the old one, which the checks on the
  // clipboard and the capture rely on.
  driver_.reset();
  std::vector<std::pair<int, int>> sizes;
  std::vector<Engine::IClipboard*> clipboards;
  int inputAsks = 0;
  Engine::VideoDriverModel model;
  // Only the render world is shared with the engine; everything else in the model ends in local
  // variables, so a call that strays to the engine can be told apart.
  model.renderWorld = &Engine::RenderWorld::Current();
  model.windowSizeChanged = [&sizes](int width, int height) { sizes.emplace_back(width, height); };
  model.clipboardChanged = [&clipboards](Engine::IClipboard* clipboard) { clipboards.push_back(clipboard); };
  // Asked for when it is needed rather than stored, so the count shows that the driver came here
  // for input. A null answer must be borne without a crash.
  model.eventSystem = [&inputAsks]() -> Engine::EventSystem* {
    ++inputAsks;
    return nullptr;  // input dropped
  };
  // Whether each offer is there, in the order made: open, then closed.
  std::vector<bool> captures, layouts, sleeps;
  model.captureChanged = [&captures](Engine::ScreenCapture::Capturer capturer, Engine::ScreenCapture::PixelReader reader) {
    // True only if both functions are present, so offering one without the other would be recorded
    // as false.
    captures.push_back(capturer && reader);
  };
  model.textLayoutChanged = [&layouts](Engine::TextMeshLayout::Layouter layouter) { layouts.push_back(bool(layouter)); };
  model.screenSleepChanged = [&sleeps](Engine::ScreenSleep::Applier applier) { sleeps.push_back(bool(applier)); };
  Engine::IClipboard& engineClipboard = Engine::Clipboard::Current();
  const int engineWindowWidth = Engine::Screen::windowWidth();
  std::string reason;
  driver_ = Engine::CreateSdlVideoDriver(reason, Engine::SdlWindowMode::Offscreen, model);
  ASSERT_TRUE(driver_) << reason;
  // One report at opening, no more: a second call with the same size would make the vectors
  // differ.
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight}}));
  ASSERT_EQ(clipboards.size(), 1u);
  EXPECT_NE(clipboards[0], nullptr);
  // Compares addresses: the engine must still have the very clipboard object it had before the
  // window opened.
  EXPECT_EQ(&Engine::Clipboard::Current(), &engineClipboard);
  std::string png, error;
  EXPECT_FALSE(Engine::ScreenCapture::CapturePng(png, error)) << "the engine's capture is not this window's";

  SDL_SetWindowSize(Window(), 600, 800);
  PushMouseButton(SDL_MOUSEBUTTONDOWN, {300, 400});
  driver_->PumpEvents();
  EXPECT_EQ(sizes.back(), (std::pair<int, int>{600, 800}));
  // The resize arrived in the model only; the engine's width is still the one noted before the
  // driver was made.
  EXPECT_EQ(Engine::Screen::windowWidth(), engineWindowWidth);
  EXPECT_GE(inputAsks, 1);

  driver_.reset();
  // Closing withdraws each offer by passing null or an empty function. A holder that kept the old
  // pointer would be left with a clipboard whose driver is gone.
  EXPECT_EQ(clipboards.back(), nullptr);
  EXPECT_EQ(captures, (std::vector<bool>{true, false}));
  EXPECT_EQ(layouts, (std::vector<bool>{true, false}));
  EXPECT_EQ(sleeps, (std::vector<bool>{true, false}));
  // Without a render world there is nothing to draw.
  model.renderWorld = nullptr;
  // A refusal is a null driver with the cause written to reason, the same two signs that the
  // fixture's constructor reads.
  EXPECT_EQ(Engine::CreateSdlVideoDriver(reason, Engine::SdlWindowMode::Offscreen, model), nullptr);
  EXPECT_EQ(reason, "no render world to draw");
}
