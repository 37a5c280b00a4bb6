// The first-play slideshow of a fresh install, as the player meets it after the consent popup:
// it tells which page it shows, its buttons stay off the screen's edges, and its next button
// stops looking pressable on the last page, where it has nowhere to go.

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Image.hpp"
#include "tests/meta_view/journey/MetaJourney.hpp"

namespace Vantorel::Testing::Journey {
namespace {

class SlideshowJourney : public MetaJourney {
 protected:
  bool StartAtSlideshow() {
    ResetAppStatics();
    StartBoot();
    if (!StepUntil([] { return TopPopupIs("PrivacyPolicyGDPR"); }, 2400)) return false;
    if (!taps().TapWhenReady("PrivacyPolicyGDPR/Panel/RefuseButton")) return false;
    return StepUntil([] { return TopPopupIs("FTUESlideshowPopup"); }, 2400);
  }
  // The page the dots say is shown: the one dot drawn brighter than the others, or -1.
  int LitPage() {
    int lit = -1;
    for (int page = 0; page < 3; ++page) {
      Engine::GameObject* dot = taps().Find("FTUESlideshowPopup/Pages/Page" + std::to_string(page));
      if (!dot) return -1;
      if (dot->GetComponent<Engine::Image>()->color().a > 0.99f) {
        if (lit >= 0) return -1;
        lit = page;
      }
    }
    return lit;
  }
};

TEST_F(SlideshowJourney, TheDotsFollowThePagesAndNextIsOffOnTheLastOne) {
  ASSERT_TRUE(StartAtSlideshow());
  Settle();
  // Both buttons keep a margin from the screen's edges and from each other.
  const float margin = 16;
  Engine::Rect next = taps().Find("FTUESlideshowPopup/NextButton")->GetComponent<Engine::RectTransform>()->ScreenRect();
  Engine::Rect play = taps().Find("FTUESlideshowPopup/PlayButton")->GetComponent<Engine::RectTransform>()->ScreenRect();
  for (const Engine::Rect& button : {next, play}) {
    EXPECT_GE(button.xMin(), margin);
    EXPECT_LE(button.xMax(), kWidth - margin);
    EXPECT_GE(button.yMin(), margin);
    EXPECT_LE(button.yMax(), kHeight - margin);
  }
  EXPECT_GE(play.xMin() - next.xMax(), margin);

  EXPECT_EQ(LitPage(), 0);
  EXPECT_TRUE(LooksAvailable("FTUESlideshowPopup/NextButton"));
  ASSERT_TRUE(Tap("FTUESlideshowPopup/NextButton"));
  EXPECT_EQ(LitPage(), 1);
  ASSERT_TRUE(Tap("FTUESlideshowPopup/NextButton"));
  EXPECT_EQ(LitPage(), 2);
  EXPECT_TRUE(LooksUnavailable("FTUESlideshowPopup/NextButton"));
  TapAnyway("FTUESlideshowPopup/NextButton");
  EXPECT_EQ(LitPage(), 2);

  ASSERT_TRUE(Tap("FTUESlideshowPopup/PlayButton"));
  EXPECT_TRUE(StepUntil([] { return Settled() && Flow()->GetTopPopupName() != "FTUESlideshowPopup"; }, 600));
  EXPECT_TRUE(FTUEHelper::IsFTUESlideshowOver());
}

}  // namespace
}  // namespace Vantorel::Testing::Journey
