#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/input/PointerHandlers.hpp"
#include "platform/ui/Text.hpp"

namespace Vantorel::View::Firebase {

// Shows "PlayerId: " and the analytics service's anonymous user id, read once when it starts
// (after start-up); a press on it puts the id alone on the clipboard, for a player who reports a
// problem. The id is empty while the sign-in has not finished.
//   {"$type": "PlayerIdText", "playerIdText": {"$id": 4}}
class PlayerIdText : public Engine::Behaviour, public Engine::IPointerDownHandler {
 public:
  static constexpr const char* Prefix = "PlayerId: ";

  Engine::Ref<Engine::Text> playerIdText;

  void Deserialize(const Engine::FieldReader& fields) override;
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  const std::string& PlayerId() const { return playerId; }

 protected:
  void Start() override;

 private:
  Engine::Task<void> ShowPlayerId(Engine::OwnedByThis = {});
  void SetText(const std::string& text);

  std::string playerId;
};

}  // namespace Vantorel::View::Firebase
