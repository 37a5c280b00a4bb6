/*
 * Turns typed calls from the game into named events and text user properties on the IAnalytics
 * service. Event methods build their list in a fixed order and go through Send, while property
 * methods call SetUserProperty directly, after turning numbers into text. No call leaves state
 * behind for the next one, so the methods need no particular order. EquippedCardText sends
 * nothing: it only builds the card texts that SendStageFinished takes.
 */
#include "services/analytics/GameAnalytics.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/text/Format.hpp"

namespace Vantorel {

using BrannicGames::Analytics::AnalyticsParameter;
using BrannicGames::Analytics::AnalyticsParameterList;

GameAnalytics::GameAnalytics(std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics,
                             std::shared_ptr<BrannicGames::IPersistentData> persistentData)
    : analytics(std::move(analytics)), persistentData(std::move(persistentData)) {
  // The parameter of the same name hides the member and was emptied by the move above, so the
  // check must go through this-> or it would throw every time. A null persistentData is accepted.
  if (!this->analytics) throw std::invalid_argument("GameAnalytics needs the analytics service");
}

void GameAnalytics::Send(const char* eventName, AnalyticsParameterList parameters) {
  // Moving the list selects the non-virtual overload of IAnalytics, which wraps it in a shared
  // pointer as the event's own. The name becomes a std::string here, so it must not be null; the
  // callers pass literals.
  analytics->SendEvent(eventName, std::move(parameters));
}

void GameAnalytics::SendStageStarted(const Text& stageId, const Text& chapterId, bool previouslyCompleted) {
  Send("StageStarted", {AnalyticsParameter("StageId", stageId), AnalyticsParameter("ChapterId", chapterId),
                        AnalyticsParameter("PreviouslyCompleted", previouslyCompleted)});
}

void GameAnalytics::SendStageFinished(const Text& result, const Text& stageId, const Text& chapterId, int room,
                                      bool previouslyCompleted, const Text& equippedCardNrl1,
                                      const Text& equippedCardNrl2, const Text& equippedCardNrl3,
                                      const Text& equippedCardNrl4, const Text& equippedCardNrl5) {
  // All ten parameters go out on every call, so a card argument without a value still keeps its
  // numbered place instead of shifting the later ones.
  Send("StageFinished",
       {AnalyticsParameter("Result", result), AnalyticsParameter("StageId", stageId),
        AnalyticsParameter("ChapterId", chapterId), AnalyticsParameter("Room", room),
        AnalyticsParameter("PreviouslyCompleted", previouslyCompleted),
        AnalyticsParameter("EquippedCard_NRL_1", equippedCardNrl1), AnalyticsParameter("EquippedCard_NRL_2", equippedCardNrl2),
        AnalyticsParameter("EquippedCard_NRL_3", equippedCardNrl3), AnalyticsParameter("EquippedCard_NRL_4", equippedCardNrl4),
        AnalyticsParameter("EquippedCard_NRL_5", equippedCardNrl5)});
}

void GameAnalytics::SendChapterComplete(const Text& chapterId) {
  Send("ChapterComplete", {AnalyticsParameter("ChapterId", chapterId)});
}

void GameAnalytics::SendCardEarned(const Text& source, const Text& type, const Text& name) {
  Send("CardEarned",
       {AnalyticsParameter("Source", source), AnalyticsParameter("Type", type), AnalyticsParameter("Name", name)});
}

void GameAnalytics::SendCardRankUp(const Text& name, int value) {
  Send("CardRankUp", {AnalyticsParameter("Name", name), AnalyticsParameter("Value", value)});
}

void GameAnalytics::SendFtueStep(const Text& name, int value) {
  Send("FTUEStep", {AnalyticsParameter("Name", name), AnalyticsParameter("Value", value)});
}

void GameAnalytics::SetUserPropertyCumulativeSessions(int cumulativeSessions) {
  // This sets the value rather than incrementing it, so the caller passes the running total: 7 is
  // sent as "7", and repeating the call does not add to it.
  analytics->SetUserProperty("cumulative_sessions", std::to_string(cumulativeSessions));
}

void GameAnalytics::SetUserPropertyCumulativeDaysPlayed(int cumulativeDaysPlayed) {
  analytics->SetUserProperty("cumulative_days_played", std::to_string(cumulativeDaysPlayed));
}

void GameAnalytics::SetUserPropertyCreationDate(const std::string& creationDate) {
  analytics->SetUserProperty("creation_date", creationDate);
}

void GameAnalytics::SetUserPropertyPlayerPlatform(const std::string& playerPlatform) {
  analytics->SetUserProperty("player_platform", playerPlatform);
}

void GameAnalytics::SetUserPropertyUserAnonymousId(const std::string& userAnonymousId) {
  analytics->SetUserProperty("user_anonymous_id", userAnonymousId);
}

void GameAnalytics::SetUserPropertyCurrentChapter(const std::string& currentChapter) {
  analytics->SetUserProperty("current_chapter", currentChapter);
}

void GameAnalytics::SetUserPropertyCurrentChapterStage(const std::string& currentChapterStage) {
  analytics->SetUserProperty("current_chapterStage", currentChapterStage);
}

void GameAnalytics::SetUserPropertyCurrentWalletSc(double currentWalletSc) {
  // std::to_string would give six decimals here, "1234.500000" for 1234.5, instead of two.
  analytics->SetUserProperty("current_wallet_sc", Engine::Format("{0:F}", currentWalletSc));
}

std::string GameAnalytics::EquippedCardText(const std::string& name, DataStructures::MultiBaseInt rank,
                                            DataStructures::MultiBaseInt level) {
  // Only the level is padded, and three digits is a minimum, not a cut: zero-based rank 0 and
  // level 999 give "Knight_1_1000".
  return Engine::Format("{0}_{1}_{2:000}", name, rank.OneBasedValue(), level.OneBasedValue());
}

}  // namespace Vantorel
