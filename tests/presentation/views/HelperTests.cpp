/*
 * Tests the view helpers against real engine objects that are stepped by hand. Components are
 * mostly wired up first and then driven by a call, a button click or an activation, and results
 * that need a frame are read after StepFrame. The popup tests register a fake screen flow as a
 * service before Setup, which leaves its back-key action there. Screen and CanvasHelper keep
 * static state, so the fixture resets it around the tests.
 */
#include <gtest/gtest.h>

#include "app_core/service_locator/GameServices.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "presentation/views/helpers/BasePopupView.hpp"
#include "presentation/views/helpers/CanvasCreator.hpp"
#include "presentation/views/helpers/CanvasHelper.hpp"
#include "presentation/views/helpers/CanvasScalerResolutionMatchUpdater.hpp"
#include "presentation/views/helpers/GameplayCameraOrthoSizeUpdater.hpp"
#include "presentation/views/helpers/ImageSpriteSwitcher.hpp"
#include "presentation/views/helpers/ScrollRectExtensions.hpp"
#include "tests/presentation/views/FakeScreenFlow.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"

namespace Vantorel::Testing::ViewsTest {
namespace {

using namespace Vantorel::View::Common;
using ServiceLocator::GameServices;

class HelpersTest : public ::testing::Test {
 protected:
  HelpersTest() { Engine::Screen::Reset(); }
  ~HelpersTest() override {
    Engine::Screen::Reset();
    CanvasHelper::ResetScreenState();
  }

  // Declared before the host and so destroyed after it: the service scope is still there while the
  // host is torn down.
  ScopedGameServices services;
  EngineHost host;
};

// The highest active order is -5, and -5 + 10 = 5 is raised to the minimum of 10. The inactive
// canvas at 500 must not count, or the result would be 510. The second creator then finds the
// first one's canvas at 10 and goes to 20.
TEST_F(HelpersTest, ACreatedCanvasGoesTenAboveTheHighestActiveOneAndAtLeastToTen) {
  for (int order : {-30, -5}) {
    Engine::GameObject::Create("Negative")->AddComponent<Engine::Canvas>()->SetSortingOrder(order);
  }
  auto* hidden = Engine::GameObject::Create("Hidden");
  hidden->AddComponent<Engine::Canvas>()->SetSortingOrder(500);
  hidden->SetActive(false);
  auto* creator = Engine::GameObject::Create("Hand")->AddComponent<CanvasCreator>();

  creator->CreateCanvasWithCustomSettings();

  ASSERT_NE(creator->canvas(), nullptr);
  EXPECT_EQ(creator->canvas()->sortingOrder(), 10);
  EXPECT_TRUE(creator->canvas()->overrideSorting());
  EXPECT_NE(creator->graphicRaycaster(), nullptr);

  auto* above = Engine::GameObject::Create("Above")->AddComponent<CanvasCreator>();
  above->CreateCanvasWithCustomSettings();
  EXPECT_EQ(above->canvas()->sortingOrder(), 20);

  creator->RemoveCanvasAndTemplate();
  // The canvas and raycaster are looked at after a frame has been stepped, which gives the removal
  // time to take effect.
  host.StepFrame();
  EXPECT_EQ(creator->canvas(), nullptr);
  EXPECT_EQ(creator->graphicRaycaster(), nullptr);
}

TEST_F(HelpersTest, TheScalerMatchAndTheBattleFieldOfViewFollowTheScreensShape) {
  auto* root = Engine::GameObject::Create("Canvas");
  auto* scaler = root->AddComponent<Engine::CanvasScaler>();
  auto* camera = root->AddComponent<Engine::Camera>();
  // Inactive before the two updaters are added, so they are not enabled until they have their
  // scaler and camera and a resolution is set.
  root->SetActive(false);
  auto* matcher = root->AddComponent<CanvasScalerResolutionMatchUpdater>();
  matcher->SetCanvasScaler(scaler);
  auto* lens = root->AddComponent<GameplayCameraOrthoSizeUpdater>();
  lens->SetGameplayCam(camera);
  struct Case {
    int width, height;
    float match, fieldOfView;
  };
  // Width over height decides both values. About 0.46 and 0.56 give match 0, 0.6 gives 0.65, and
  // 0.70 to 0.75 give 1. The field of view does not simply grow with the ratio: it is 70 at 0.46,
  // 60 at 0.56 and 0.6, and 65 from 0.70 on.
  for (const Case& c : std::vector<Case>{{1170, 2532, 0.0f, 70.0f},
                                         {1080, 1920, 0.0f, 60.0f},
                                         {1536, 2048, 1.0f, 65.0f},
                                         {1640, 2360, 1.0f, 65.0f},
                                         {1668, 2388, 1.0f, 65.0f},
                                         {1200, 2000, 0.65f, 60.0f}}) {
    Engine::Screen::SetResolution(c.width, c.height);
    root->SetActive(true);  // both are set each time they are enabled
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(camera->fieldOfView(), c.fieldOfView) << c.width << "x" << c.height;
    // Without this the next SetActive(true) would change nothing, and the updaters would keep the
    // values of the previous case.
    root->SetActive(false);
  }
}

// All three ways of closing are used one after another in the same frame. The first click must
// raise the event and take the back action off the flow, and the two later attempts must add
// nothing to the count.
TEST_F(HelpersTest, APopupClosesOnceWhicheverWayItIsClosed) {
  auto flow = std::make_shared<FakeScreenFlow>();
  GameServices::RegisterService<BrannicGames::ScreenFlow::IScreenFlowController>(flow);
  auto* object = Engine::GameObject::Create("LevelUpPopup");
  auto* close = Engine::GameObject::Create("Close", object)->AddComponent<Engine::Button>();
  auto* alternative = Engine::GameObject::Create("Backdrop", object)->AddComponent<Engine::Button>();
  auto* popup = object->AddComponent<BasePopupView>();
  popup->SetCloseButtons(close, alternative);
  int closes = 0;
  popup->OnPopupClose.Add([&] { ++closes; });
  popup->Setup();
  ASSERT_EQ(flow->backActions.size(), 1u);

  close->onClick().Invoke();
  alternative->onClick().Invoke();
  flow->CallBackKeyAction();

  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(flow->backActions.empty());
  // The reference becomes false once the object is destroyed, which the raw pointer could not
  // show.
  Engine::Ref<Engine::GameObject> popupObject(object);
  host.StepFrame();
  EXPECT_FALSE(popupObject);
}

// The reverse order of the previous test: the back key comes first and the click second. No frame
// is stepped in between or afterwards, so the button and the popup can still be used when they are
// clicked and read.
TEST_F(HelpersTest, TheBackKeyClosesAPopupAsItsButtonDoes) {
  auto flow = std::make_shared<FakeScreenFlow>();
  GameServices::RegisterService<BrannicGames::ScreenFlow::IScreenFlowController>(flow);
  auto* object = Engine::GameObject::Create("RewardsPopup");
  auto* close = Engine::GameObject::Create("Close", object)->AddComponent<Engine::Button>();
  auto* popup = object->AddComponent<BasePopupView>();
  popup->SetCloseButtons(close);
  int closes = 0;
  popup->OnPopupClose.Add([&] { ++closes; });
  popup->Setup();

  flow->CallBackKeyAction();
  close->onClick().Invoke();

  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(popup->IsClosing());
}

// The slot lies at (30, -400) in the content, so the content moves by the opposite, to (-30, 400),
// to bring it to the middle. An offset of (0, 100) is added to that target and gives (-30, 500).
TEST_F(HelpersTest, ScrollingToAChildTakesTheOffsetOnTop) {
  auto* list = Engine::GameObject::Create("List");
  list->AddComponent<Engine::RectTransform>();
  auto* scroll = list->AddComponent<Engine::ScrollRect>();
  auto* viewportObject = Engine::GameObject::Create("Viewport", list);
  auto* viewport = viewportObject->AddComponent<Engine::RectTransform>();
  auto* contentObject = Engine::GameObject::Create("Content", viewportObject);
  auto* content = contentObject->AddComponent<Engine::RectTransform>();
  auto* slot = Engine::GameObject::Create("Slot", contentObject)->AddComponent<Engine::RectTransform>();
  slot->SetLocalPosition({30, -400});
  scroll->SetViewport(viewport);
  scroll->SetContent(content);

  ScrollRectExtensions::SetChildRectInTheMiddle(*scroll, *slot);
  Engine::Vector2 plain = content->localPosition();
  ScrollRectExtensions::SetChildRectInTheMiddle(*scroll, *slot, Engine::Vector2{0, 100});
  Engine::Vector2 shifted = content->localPosition();

  EXPECT_FLOAT_EQ(plain.x, -30.0f);
  EXPECT_FLOAT_EQ(plain.y, 400.0f);
  EXPECT_FLOAT_EQ(shifted.x, plain.x);
  EXPECT_FLOAT_EQ(shifted.y, plain.y + 100.0f);
}

TEST_F(HelpersTest, ATurnedPhoneIsSeenInTheSameFrameAndNewSafeAreasReachEveryCanvas) {
  Engine::Screen::SetMobilePlatform(true);
  Engine::Screen::SetResolution(1000, 2000);
  // Builds the canvas inactive and activates it last, so the helper finds both the Canvas and the
  // "SafeArea" child when it starts. The child's transform is returned because its anchors are
  // what the test reads.
  auto makeCanvas = [](const std::string& name) {
    auto* object = Engine::GameObject::Create(name);
    object->SetActive(false);
    object->AddComponent<Engine::Canvas>();
    auto* safe = Engine::GameObject::Create("SafeArea", object)->AddComponent<Engine::RectTransform>();
    object->AddComponent<CanvasHelper>();
    object->SetActive(true);
    return safe;
  };
  auto* first = makeCanvas("Hud");
  auto* second = makeCanvas("Popups");
  int turns = 0;
  auto subscription = CanvasHelper::onOrientationChange.Add([&] { ++turns; });
  // This frame lets the helpers take in the upright screen, so that the next one sees a change.
  host.StepFrame();

  Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
  Engine::Screen::SetSafeArea({0, 100, 1000, 1800});
  host.StepFrame();

  // Two canvases are watching, yet the shared event must be raised once for the turn and not once
  // for each canvas.
  EXPECT_EQ(turns, 1);
  EXPECT_TRUE(CanvasHelper::isLandscape());
  for (auto* safe : {first, second}) {
    // The anchors are fractions of the screen height of 2000: the area starts at 100 / 2000 = 0.05
    // and ends at (100 + 1800) / 2000 = 0.95.
    EXPECT_FLOAT_EQ(safe->anchorMin().y, 0.05f);
    EXPECT_FLOAT_EQ(safe->anchorMax().y, 0.95f);
  }
  // The event is static and the handler refers to the local counter, so it must be removed before
  // the test returns. The checks above are EXPECTs, which do not leave the test early, so this
  // line is reached.
  CanvasHelper::onOrientationChange.Remove(subscription);
}

TEST_F(HelpersTest, ASpriteSwitcherRefusesAnIndexOutsideItsList) {
  auto* object = Engine::GameObject::Create("Rarity");
  auto* image = object->AddComponent<Engine::Image>();
  auto* switcher = object->AddComponent<ImageSpriteSwitcher>();
  switcher->Configure(image, {Engine::UiSprite{"Icons/Common", "Art/common.svg"}, Engine::UiSprite{"Icons/Rare", "Art/rare.svg"}});

  switcher->SetSprite(1);
  EXPECT_EQ(image->sprite().address, "Icons/Rare");
  // With two sprites the valid indexes are 0 and 1, so 2 is the first one past the end.
  EXPECT_THROW(switcher->SetSprite(2), std::out_of_range);
}

}  // namespace
}  // namespace Vantorel::Testing::ViewsTest
