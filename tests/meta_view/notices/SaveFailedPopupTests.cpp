#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "meta_view/notices/SaveFailedPopupView.hpp"
#include "persistence/database/SaveFailures.hpp"
#include "platform/BuildFeatures.hpp"
#include "platform/ui/Text.hpp"
#include "tests/meta_view/support/MetaViewFixture.hpp"
#include "tests/support/input/ScreenTaps.hpp"

namespace {

using Vantorel::Testing::MetaView::MetaViewFixture;

class SaveFailedPopupTest : public MetaViewFixture {
 protected:
  SaveFailedPopupTest() { Start(); }
  ~SaveFailedPopupTest() override { Vantorel::View::SaveFailedPopupView::StopWatching(); }

  std::string TextOf(const char* objectName) {
    for (auto* text : host.Scenes().FindObjectsOfType<Engine::Text>())
      if (text->name() == objectName && !text->gameObject().IsDestroyed()) return text->text();
    return "missing";
  }
};

}  // namespace

// A save that fails while the player is on the hub: the shipped popup says so, once however
// many writes failed, and the player's tap on OK closes it; a later failure opens it again.
TEST_F(SaveFailedPopupTest, AFailedSaveShowsTheShippedPopupOnceAndOkClosesIt) {
  Await(flow->PushScreen("HubScreen"));
  Settle();
  Vantorel::View::SaveFailedPopupView::WatchSaveFailures();
  Vantorel::View::SaveFailedPopupView::WatchSaveFailures();

  BrannicGames::Database::SaveFailures::Report("Failed to save the purchase of chest_1 (tables CreditsDAO) with error disk full");
  BrannicGames::Database::SaveFailures::Report("Failed to save of type ProgressionDao with error disk full");
  Settle();
  ASSERT_EQ(flow->GetTopPopupName(), std::optional<std::string>("SaveFailedPopup"));
  EXPECT_EQ(flow->GetPopupCount(), 1);
  EXPECT_EQ(TextOf("Title"), "Progress could not be saved");

  Vantorel::Testing::ScreenTaps taps(host);
  ASSERT_TRUE(taps.TapWhenReady("Panel/OkButton"));
  Settle();
  EXPECT_EQ(flow->GetPopupCount(), 0);
  EXPECT_FALSE(Vantorel::View::SaveFailedPopupView::IsOpen());

  BrannicGames::Database::SaveFailures::Report("Failed to save of type CreditsDAO with error disk full");
  Settle();
  EXPECT_EQ(flow->GetTopPopupName(), std::optional<std::string>("SaveFailedPopup"));
}

#ifdef VANTOREL_HAS_SDL
#include "tests/meta_view/support/OffscreenScreenshot.hpp"

// What the player sees: the panel over the dimmed hub, its gold header with the title, the
// message, and the OK button at the bottom.
TEST_F(SaveFailedPopupTest, ThePopupLooksFinished) {
  Vantorel::Testing::MetaView::OffscreenScreenshot shot{host};
  ASSERT_TRUE(shot.Ready());
  Await(flow->PushScreen("HubScreen"));
  Settle();
  Vantorel::View::SaveFailedPopupView::WatchSaveFailures();
  BrannicGames::Database::SaveFailures::Report("Failed to save of type CreditsDAO with error disk full");
  Settle();
  host.StepFrames(10);
  shot.Shoot(std::filesystem::current_path() / "save_failed_popup.png");
  using Vantorel::Testing::MetaView::Rgb;
  const Rgb gold{0xf2, 0xb8, 0x4b};
  const Rgb navy{0x1b, 0x2a, 0x4a};
  const Rgb white{0xff, 0xff, 0xff};
  EXPECT_GT(shot.CountNear(60, 325, 480, 395, gold), 15000) << "the header";
  EXPECT_GT(shot.CountNear(80, 335, 460, 385, navy, 60), 300) << "the title on it";
  EXPECT_GT(shot.CountNear(80, 420, 460, 520, white, 60), 300) << "the message";
  EXPECT_GT(shot.CountNear(170, 550, 370, 610, gold), 6000) << "the OK button";
}
#endif
