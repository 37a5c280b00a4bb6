#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSprite.hpp"

namespace Vantorel {
struct RoomArgs;
}

namespace Vantorel {

// One room of the stage's progression strip: its number and whether it is behind the player.
class StageProgressionSlotView : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> roomNumberText;
  Engine::Ref<Engine::Image> encounterTypeImage;
  Engine::Ref<Engine::Image> encounterBackgroundImage;
  Engine::Ref<Engine::GameObject> encounterCompleteCheckObject;
  Engine::UiSprite pastEncounterSprite;
  Engine::UiSprite futureEncounterSprite;
  int roomIndex = 0;

  void SetUp(const RoomArgs& roomArgs, int index);
  // Past (done) with the override, otherwise when the room is before the stage's current room.
  void SetPastOrFutureStateBasedOnRoomIndex(bool overrideAsPastEncounter = false);
  bool IsShownAsPast() const { return shownAsPast_; }
  // Rooms have no type icon yet.
  void SetEncounterTypeIcon() {}

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  bool shownAsPast_ = false;
};

}  // namespace Vantorel
