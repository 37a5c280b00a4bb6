// The meta game's popups at phone, tablet and desktop window shapes, from their shipped scenes:
// the settings and pause popups, the consent popup and the first-time slideshow must fit the
// screen whole, their controls apart (rectangles of the UI model).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "presentation/screen_flow/BundleResourcesProvider.hpp"
#include "presentation/screen_flow/SceneStackManager.hpp"
#include "tests/meta_view/privacy/PrivacyPopupsFixture.hpp"
#include "tests/meta_view/settings/PopupBed.hpp"
#include "tests/support/TaskFailure.hpp"
#include "tests/support/layout/ScreenLayout.hpp"
#include "tests/support/layout/WindowShapes.hpp"

namespace Vantorel::Testing {
namespace {

class SettingsPopupShapeTest : public MetaScreens::PopupBed, public ::testing::WithParamInterface<WindowShape> {
 protected:
  ScopedWindow window{GetParam()};
};

TEST_P(SettingsPopupShapeTest, TheSettingsAndPausePopupsFitTheScreen) {
  for (const char* popup : {"SettingsPopup", "PausePopup"}) {
    SCOPED_TRACE(popup);
    Open(popup);
    bed.host->StepFrames(30);  // past the popup's growing in
    ExpectFitsTheScreen(bed.host->Scenes());
  }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, SettingsPopupShapeTest, ::testing::ValuesIn(kWindowShapes), ShapeName);

class PrivacyPopupShapeTest : public PrivacyViews::PrivacyPopupsFixture,
                              public ::testing::WithParamInterface<WindowShape> {
 protected:
  void Push(const std::string& popup) {
    auto pushed = stack->PushPopup(popup);
    ASSERT_GE(host.StepUntil([&] { return pushed.IsCompleted(); }, 600), 0);
    ASSERT_TRUE(pushed.IsCompletedSuccessfully()) << FailureOf(pushed);
    host.StepFrames(30);
  }

  ScopedWindow window{GetParam()};
  BrannicGames::AssetBundleSimplified::BundleResourcesProvider bundles{host.Content(), host.Scenes()};
  std::shared_ptr<BrannicGames::ScreenFlow::SceneStackManager> stack =
      std::make_shared<BrannicGames::ScreenFlow::SceneStackManager>(bundles, host.Scenes());
};

TEST_P(PrivacyPopupShapeTest, TheConsentPopupFitsTheScreen) {
  Push("PrivacyPolicyGDPR");
  ExpectFitsTheScreen(host.Scenes());
}

TEST_P(PrivacyPopupShapeTest, TheFirstTimeSlideshowFitsTheScreen) {
  Push("FTUESlideshowPopup");
  ExpectFitsTheScreen(host.Scenes());
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, PrivacyPopupShapeTest, ::testing::ValuesIn(kWindowShapes), ShapeName);

}  // namespace
}  // namespace Vantorel::Testing
