#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Text.hpp"

namespace Vantorel {

// The room counter of the progression marker: "current/last", one-based.
class RelativeCurrentRoomTextView : public Engine::Behaviour {
 public:
  static constexpr const char* CounterFormat = "{0}/{1}";

  Engine::Ref<Engine::Text> roomNumberText;

  // For the room at the zero-based index, or its next room.
  void UpdateCurrentRoomNumber(bool setAsNextRoom, int roomIndex);

  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel
