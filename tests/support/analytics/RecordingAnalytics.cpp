/*
 * Funnels both forms of SendEvent into one list and renders that list as text.
 */
#include "tests/support/analytics/RecordingAnalytics.hpp"

#include <stdexcept>

namespace Vantorel::Testing::Economy {

void RecordingAnalytics::SendEvent(const std::string& eventName,
                                   BrannicGames::Analytics::AnalyticsParameterListPtr parameters) {
  SendEvent(AnalyticsEventData(eventName, std::move(parameters)));
}

void RecordingAnalytics::SendEvent(const AnalyticsEventData& analyticsEventData) {
  // Throws before the push, so an event that fails is not kept in events.
  if (throwOnSend) throw std::runtime_error("analytics back-end down");
  events.push_back(analyticsEventData);
}

std::vector<std::string> RecordingAnalytics::EventTexts() const {
  std::vector<std::string> texts;
  for (const AnalyticsEventData& event : events) {
    std::string text = event.Name + "[";
    // The comma goes before every parameter but the first: a=1 and b=2 give "name[a=1,b=2]".
    for (size_t i = 0; i < event.Parameters->size(); ++i) text += (i ? "," : "") + (*event.Parameters)[i].ToString();
    texts.push_back(text + "]");
  }
  return texts;
}

}  // namespace Vantorel::Testing::Economy
