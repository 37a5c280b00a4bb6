#pragma once

#include <memory>

#include "platform/async/CancellationToken.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/math/Color.hpp"

namespace Engine {
class SpriteRenderer;
}

namespace Vantorel::View::Abilities {

// A range ring for debugging abilities: Show draws it at the range for `duration` milliseconds
// of game time; a later Show starts the time again.
//
//   {"$type": "DebugAbilityRange", "spriteRenderer": {"$id": 2}, "duration": 200}
class DebugAbilityRange final : public Engine::Behaviour {
 public:
  int duration = 200;

  void Show(float range, Engine::Color color);
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnDestroy() override;

 private:
  static Engine::Task<void> HideLater(Engine::OwnerRef<DebugAbilityRange> self, int milliseconds, Engine::CancellationToken token);

  Engine::Ref<Engine::SpriteRenderer> spriteRenderer_;
  std::unique_ptr<Engine::CancellationTokenSource> pendingHide_;
};

}  // namespace Vantorel::View::Abilities
