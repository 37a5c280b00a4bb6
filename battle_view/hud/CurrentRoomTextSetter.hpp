#pragma once

#include <string>

#include "battle_view/board/GameStateListener.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Text.hpp"

namespace Vantorel {

// A text of the battle screen with the current room's number in it; optionally it moves on to
// the next room's number as soon as a room is won.
//   {"$type": "CurrentRoomTextSetter", "textComponent": {"$id": 3}, "textTemplateToFill": "Room {0}",
//    "updateWhenRoomChanged": true}
class CurrentRoomTextSetter : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> textComponent;
  std::string textTemplateToFill = "[EXAMPLE TEXT] Current Room value will show here -> {0}";
  bool updateWhenRoomChanged = false;

  int CurrentRoomNumber() const;
  void UpdateText(int roomValue);

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static Engine::Task<void> ShowWhenReady(Engine::OwnerRef<CurrentRoomTextSetter> self);

  GameStateListener states;
};

}  // namespace Vantorel
