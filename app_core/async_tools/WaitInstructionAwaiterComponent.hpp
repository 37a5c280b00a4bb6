#pragma once

#include <memory>
#include <type_traits>

#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/WaitInstruction.hpp"

namespace BrannicGames::AsyncTools {

// Lets async code await one of the engine's routine wait instructions as a task. Each wait
// runs as a routine on a temporary scene object named "WaitInstructionAwaiterComponent",
// which is destroyed once the instruction is over. When that object goes first (a scene
// change), the task never completes.
class WaitInstructionAwaiterComponent final : public Engine::Behaviour {
 public:
  // Completes once the engine has finished the instruction. Needs a running frame loop and
  // scene manager (std::logic_error without one).
  static Engine::Task<void> RunRoutine(std::shared_ptr<const Engine::WaitInstruction> instruction);
  template <class Instruction>
    requires std::is_base_of_v<Engine::WaitInstruction, Instruction>
  static Engine::Task<void> RunRoutine(Instruction instruction) {
    return RunRoutine(std::make_shared<const Instruction>(std::move(instruction)));
  }

  // Runs the same routine on this component: waits for the instruction, completes the source
  // (unless something else already has), then destroys this component's object.
  void Execute(std::shared_ptr<const Engine::WaitInstruction> instruction,
               Engine::TaskCompletionSource<void> completionSource);

 private:
  static Engine::Task<void> Routine(WaitInstructionAwaiterComponent* self,
                                    std::shared_ptr<const Engine::WaitInstruction> instruction,
                                    Engine::TaskCompletionSource<void> completionSource,
                                    Engine::CancellationToken token);
};

}  // namespace BrannicGames::AsyncTools
