/*
 * Drives the first-time slideshow's shipped scene through its buttons and checks the step kept in
 * persistent data after each stage. OpenSlideshow pushes the popup and loads its scene, then the
 * tests click and compare the stored step with the calls recorded by the screen flow.
 */
#include <gtest/gtest.h>

#include "platform/ui/ScrollSnap.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "tests/meta_view/privacy/PrivacyPopupsFixture.hpp"

namespace Vantorel::Testing::PrivacyViews {
namespace {

class SlideshowTest : public PrivacyPopupsFixture {
 protected:
  void OpenSlideshow() {
    Await(flow->PushPopup("FTUESlideshowPopup"));
    LoadPopupScene("FTUESlideshowScene");
    flow->calls.clear();
  }
  // The default of -1 tells a step that was never written from step 0.
  int StoredStep() { return persistentData->GetValue<int>("FTUECompleted", -1); }
};

TEST_F(SlideshowTest, OpeningStoresTheFirstStepAgainAndFinishingStoresTheSecondAndCloses) {
  // This stores step 1, so the 0 read after opening can only come from the popup writing it anew.
  FTUEHelper::SetFTUESlideshowOver();  // an earlier run got that far
  OpenSlideshow();
  EXPECT_EQ(StoredStep(), 0);

  Click("PlayButton");
  EXPECT_EQ(StoredStep(), 1);
  EXPECT_TRUE(FTUEHelper::IsFTUESlideshowOver());
  EXPECT_FALSE(FTUEHelper::IsFTUECompleted());
  EXPECT_EQ(flow->calls, (std::vector<std::string>{"remove popup FTUESlideshowPopup"}));
  EXPECT_TRUE(flow->popups.empty());
}

TEST_F(SlideshowTest, ItsSlidesGoOneByOneWithTheNextButton) {
  OpenSlideshow();
  host.StepFrame();  // the slides start
  auto snaps = host.Scenes().FindObjectsOfType<Engine::ScrollSnap>();
  ASSERT_EQ(snaps.size(), 1u);
  EXPECT_EQ(snaps.front()->NumberOfPanels(), 3);
  EXPECT_EQ(snaps.front()->CurrentPanel(), 0);
  Click("NextButton");
  EXPECT_EQ(snaps.front()->CurrentPanel(), 1);
  EXPECT_EQ(StoredStep(), 0) << "only the play button finishes it";
  EXPECT_TRUE(flow->calls.empty());
}

}  // namespace
}  // namespace Vantorel::Testing::PrivacyViews
