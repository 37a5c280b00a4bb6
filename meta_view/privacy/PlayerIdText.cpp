/*
 * Blanks the label, waits for the services to initialize, then stores the analytics user id and
 * shows it behind the prefix. A press copies the stored id, not the label's text.
 */
#include "meta_view/privacy/PlayerIdText.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/os/Clipboard.hpp"
#include "services/analytics/FirebaseAnalytics.hpp"

namespace Vantorel::View::Firebase {

using ServiceLocator::GameServices;

void PlayerIdText::Deserialize(const Engine::FieldReader& fields) { fields.Read("playerIdText", playerIdText); }

void PlayerIdText::Start() { ShowPlayerId().Forget(); }

Engine::Task<void> PlayerIdText::ShowPlayerId(Engine::OwnedByThis) {
  // Keeps any text authored in the scene from showing during the wait.
  SetText("");
  Engine::Task<bool> initialized = GameServices::InitializationTask();
  co_await initialized;
  // Without the analytics service the id stays as it was, empty at first, and the label shows the
  // prefix alone.
  if (auto analytics = GameServices::GetService<BrannicGames::Firebase::FirebaseAnalytics>()) playerId = analytics->GetUserId();
  SetText(Prefix + playerId);
}

void PlayerIdText::SetText(const std::string& text) {
  if (Engine::Text* label = playerIdText.Get()) label->SetText(text);
}

void PlayerIdText::OnPointerDown(Engine::PointerEventData& /*eventData*/) { Engine::Clipboard::Current().SetText(playerId); }

}  // namespace Vantorel::View::Firebase
