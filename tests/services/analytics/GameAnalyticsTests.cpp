/*
 * Checks the names, texts and numbers that the GameAnalytics facade hands to an analytics
 * back-end. The fixture joins the facade to an AnalyticsService whose back-end is a recorder, so a
 * call travels from facade to service to recorder, and the tests read it back as one text line or
 * as typed parameters. The recorder keeps what it gets until it is cleared, which is why the table
 * test empties it before each entry. Two further tests cover a value over the service's length
 * limit and a facade built without a service.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsService.hpp"
#include "services/analytics/GameAnalytics.hpp"
#include "tests/services/analytics/AnalyticsTestSupport.hpp"
#include "tests/support/analytics/RecordingAnalyticsSystem.hpp"

namespace {

using BrannicGames::Analytics::AnalyticsService;
using BrannicGames::Analytics::ParameterType;
using Vantorel::GameAnalytics;
using Vantorel::Testing::RecordingAnalyticsSystem;

class GameAnalyticsTest : public ::testing::Test, protected Vantorel::Testing::AnalyticsLogFixture {
 protected:
  GameAnalyticsTest() {
    // The body runs after the members below are built. Clearing last lets a test start from an
    // empty record, whatever set-up left in it.
    service->AddAnalyticsSystem({recorder});
    service->Initialize();
    recorder->Clear();
  }

  // Members are built in the order they are declared, so service has to stay above game, which
  // takes it in its initializer.
  std::shared_ptr<AnalyticsService> service = std::make_shared<AnalyticsService>(logger);
  std::shared_ptr<RecordingAnalyticsSystem> recorder = std::make_shared<RecordingAnalyticsSystem>();
  GameAnalytics game{service, nullptr};
};

// Every operation of the facade with the one back-end call it makes: names, parameter order and
// value formats exactly as the dashboards read them.
TEST_F(GameAnalyticsTest, EachOperationMakesItsOneCallWithExactNamesAndFormats) {
  // One row of the table: expected is the whole recorded line, so a changed name, order or number
  // format fails the comparison.
  struct Case {
    const char* label;
    std::function<void(GameAnalytics&)> call;
    std::string expected;
  };
  // Both numbers come out one higher and the second is padded to three digits: 2 and 11 give
  // Knight_3_012.
  const std::string card = GameAnalytics::EquippedCardText("Knight", 2, 11);
  const Case cases[] = {
      {"stage started", [](GameAnalytics& g) { g.SendStageStarted("stage_1_2", "chapter_1", true); },
       "SendEvent(StageStarted, StageId=stage_1_2, ChapterId=chapter_1, PreviouslyCompleted=1)"},
      {"stage started in the first-time flow",
       [](GameAnalytics& g) { g.SendStageStarted("FTUEStage", std::nullopt, false); },
       "SendEvent(StageStarted, StageId=FTUEStage, ChapterId=null, PreviouslyCompleted=0)"},
      {"stage finished",
       [&](GameAnalytics& g) {
         // An empty optional, here the fifth card, is still sent and reads as null, so the event
         // keeps its ten parameters.
         g.SendStageFinished("V", "stage_1_2", "chapter_1", 3, false, card, "Archer_1_001", "Mage_10_100",
                             "Healer_2_1000", std::nullopt);
       },
       "SendEvent(StageFinished, Result=V, StageId=stage_1_2, ChapterId=chapter_1, Room=3, PreviouslyCompleted=0, "
       "EquippedCard_NRL_1=Knight_3_012, EquippedCard_NRL_2=Archer_1_001, EquippedCard_NRL_3=Mage_10_100, "
       "EquippedCard_NRL_4=Healer_2_1000, EquippedCard_NRL_5=null)"},
      {"chapter complete", [](GameAnalytics& g) { g.SendChapterComplete("chapter_1"); },
       "SendEvent(ChapterComplete, ChapterId=chapter_1)"},
      {"card earned", [](GameAnalytics& g) { g.SendCardEarned("Standard", "Epic", "Knight"); },
       "SendEvent(CardEarned, Source=Standard, Type=Epic, Name=Knight)"},
      {"card rank up", [](GameAnalytics& g) { g.SendCardRankUp("Knight", 4); },
       "SendEvent(CardRankUp, Name=Knight, Value=4)"},
      {"first-time flow step", [](GameAnalytics& g) { g.SendFtueStep("FTUE_Gameplay", 2); },
       "SendEvent(FTUEStep, Name=FTUE_Gameplay, Value=2)"},
      {"cumulative sessions", [](GameAnalytics& g) { g.SetUserPropertyCumulativeSessions(12); },
       "SetUserProperty(cumulative_sessions, 12)"},
      {"cumulative days played", [](GameAnalytics& g) { g.SetUserPropertyCumulativeDaysPlayed(-3); },
       "SetUserProperty(cumulative_days_played, -3)"},
      {"creation date", [](GameAnalytics& g) { g.SetUserPropertyCreationDate("20260305"); },
       "SetUserProperty(creation_date, 20260305)"},
      {"player platform", [](GameAnalytics& g) { g.SetUserPropertyPlayerPlatform("LinuxPlayer"); },
       "SetUserProperty(player_platform, LinuxPlayer)"},
      {"user anonymous id", [](GameAnalytics& g) { g.SetUserPropertyUserAnonymousId("anon-1"); },
       "SetUserProperty(user_anonymous_id, anon-1)"},
      {"current chapter", [](GameAnalytics& g) { g.SetUserPropertyCurrentChapter("chapter_2"); },
       "SetUserProperty(current_chapter, chapter_2)"},
      {"current chapter stage", [](GameAnalytics& g) { g.SetUserPropertyCurrentChapterStage("stage_2_1"); },
       "SetUserProperty(current_chapterStage, stage_2_1)"},
      {"current wallet", [](GameAnalytics& g) { g.SetUserPropertyCurrentWalletSc(1234.5); },
       "SetUserProperty(current_wallet_sc, 1234.50)"},
      {"current wallet rounded", [](GameAnalytics& g) { g.SetUserPropertyCurrentWalletSc(99.999); },
       "SetUserProperty(current_wallet_sc, 100.00)"},
  };
  for (const auto& operation : cases) {
    SCOPED_TRACE(operation.label);
    recorder->Clear();
    operation.call(game);
    // Comparing the full list, not just its first line, also fails an operation that makes a
    // second call.
    EXPECT_EQ(recorder->Lines(), std::vector<std::string>{operation.expected});
  }
}

TEST_F(GameAnalyticsTest, FlagsAndCountsAreNumbersAndEverythingElseIsText) {
  game.SendStageFinished("D", "stage_1_1", std::nullopt, 2, true, "a", "b", "c", "d", "e");
  // The parameters are copied out, as the list of calls is a temporary. at(0) throws if nothing
  // was recorded, which fails the test instead of reading past the end.
  const auto parameters = recorder->Calls("SendEvent").at(0).parameters;
  // Has to stop the test on failure, because entries 3 and 4 are indexed below.
  ASSERT_EQ(parameters.size(), 10u);
  for (const auto& parameter : parameters) {
    SCOPED_TRACE(parameter.parameterKey);
    // The chapter is empty in this call and must still be typed as text.
    const bool number = parameter.parameterKey == "Room" || parameter.parameterKey == "PreviouslyCompleted";
    EXPECT_EQ(parameter.parameterType, number ? ParameterType::DOUBLE : ParameterType::STRING);
  }
  // Entry 3 is Room, sent as 2; entry 4 is PreviouslyCompleted, where true becomes 1.0.
  EXPECT_EQ(parameters[3].DoubleValue(), 2.0);
  EXPECT_EQ(parameters[4].DoubleValue(), 1.0);
}

TEST_F(GameAnalyticsTest, AnEquippedCardTooLongForTheLimitDropsTheEventWithoutReachingTheCaller) {
  // The name alone has 100 characters and the suffix _1_001 makes it 106. The other values are one
  // letter each, so this card is what trips the limit.
  const std::string longCard = GameAnalytics::EquippedCardText(std::string(100, 'K'), 0, 0);
  EXPECT_NO_THROW(game.SendStageFinished("V", "s", "c", 1, false, longCard, "b", "c", "d", "e"));
  EXPECT_TRUE(recorder->EventNames().empty());
  // Exactly one error line is expected, so the dropped event is reported once.
  EXPECT_EQ(AnalyticsLines(Engine::LogType::Error),
            std::vector<std::string>{std::string(AnalyticsService::EventParameterValueIsLargerThanLimitErrorMessage)});
}

TEST(GameAnalyticsCreateTest, NeedsTheAnalyticsService) {
  // The fixture also passes null as the second argument and succeeds, so the exception here comes
  // from the null service.
  EXPECT_THROW(GameAnalytics(nullptr, nullptr), std::invalid_argument);
}

}  // namespace
