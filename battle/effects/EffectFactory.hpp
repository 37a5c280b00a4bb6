#pragma once

#include <memory>

namespace Vantorel::Core::Effects {

class Effect;
struct EffectArgs;

// Makes the running effect of a designer's description. The descriptions sit below the running
// effects and cannot include them, so EffectArgs::GetEffect reaches this factory through the
// slot Install fills; the effect types' registration (RegisterEffectTypes) installs it.
class EffectFactory {
 public:
  EffectFactory() = delete;

  // A new effect of the description's `effectType`; std::out_of_range for any other value.
  static std::shared_ptr<Effect> Make(const EffectArgs& args);

  // Makes EffectArgs::GetEffect build through Make. Safe to call more than once.
  static void Install();
};

}  // namespace Vantorel::Core::Effects
