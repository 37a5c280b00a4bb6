#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "persistence/database/IPersistentData.hpp"
#include "services/analytics/IAnalytics.hpp"

namespace Vantorel {

// The game's analytics: one operation per game event and per game user property, each fixing
// the names, the parameter order and the value formats the dashboards read. Every call builds a
// new parameter list and makes one call to IAnalytics, so its limits, log line and queue before
// initialisation apply; nothing is checked, cached or deduplicated here. A missing text is sent
// as "null". Main thread only.
class GameAnalytics {
 public:
  using Text = std::optional<std::string>;

  // Fails with std::invalid_argument without the analytics service.
  GameAnalytics(std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics,
                std::shared_ptr<BrannicGames::IPersistentData> persistentData);

  // "StageStarted": "StageId", "ChapterId", "PreviouslyCompleted" (1 or 0).
  void SendStageStarted(const Text& stageId, const Text& chapterId, bool previouslyCompleted);
  // "StageFinished": "Result" ("A", "D", "V" or "ERROR"), "StageId", "ChapterId", "Room" (the
  // one-based room), "PreviouslyCompleted", then "EquippedCard_NRL_1" to "_5" in deck order
  // (see EquippedCardText).
  void SendStageFinished(const Text& result, const Text& stageId, const Text& chapterId, int room,
                         bool previouslyCompleted, const Text& equippedCardNrl1, const Text& equippedCardNrl2,
                         const Text& equippedCardNrl3, const Text& equippedCardNrl4, const Text& equippedCardNrl5);
  // "ChapterComplete": "ChapterId".
  void SendChapterComplete(const Text& chapterId);
  // "CardEarned": "Source" (the gacha box), "Type" (the rarity), "Name".
  void SendCardEarned(const Text& source, const Text& type, const Text& name);
  // "CardRankUp": "Name", "Value" (the new one-based rank).
  void SendCardRankUp(const Text& name, int value);
  // "FTUEStep": "Name", "Value" (the step index).
  void SendFtueStep(const Text& name, int value);

  void SetUserPropertyCumulativeSessions(int cumulativeSessions);
  void SetUserPropertyCumulativeDaysPlayed(int cumulativeDaysPlayed);
  void SetUserPropertyCreationDate(const std::string& creationDate);
  void SetUserPropertyPlayerPlatform(const std::string& playerPlatform);
  void SetUserPropertyUserAnonymousId(const std::string& userAnonymousId);
  void SetUserPropertyCurrentChapter(const std::string& currentChapter);
  void SetUserPropertyCurrentChapterStage(const std::string& currentChapterStage);
  // "current_wallet_sc" with two decimals ("1234.50").
  void SetUserPropertyCurrentWalletSc(double currentWalletSc);

  // An equipped card as "StageFinished" carries it: name, one-based rank and one-based level of
  // at least three digits ("Knight_3_012" for the zero-based rank 2 and level 11).
  static std::string EquippedCardText(const std::string& name, DataStructures::MultiBaseInt rank,
                                      DataStructures::MultiBaseInt level);

 private:
  void Send(const char* eventName, BrannicGames::Analytics::AnalyticsParameterList parameters);

  std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics;
  // Handed over by start-up with the analytics; nothing here reads it yet.
  std::shared_ptr<BrannicGames::IPersistentData> persistentData;
};

}  // namespace Vantorel
