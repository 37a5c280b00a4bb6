#pragma once

#include <memory>
#include <type_traits>

#include "app_core/async_tools/ConditionalAwaiter.hpp"
#include "app_core/async_tools/WaitInstructionAwaiterComponent.hpp"
#include "platform/core/WaitInstruction.hpp"

// Awaiting the engine's wait instructions from async code:
//   co_await WaitInstructionExtension::GetAwaiter(Engine::WaitForSeconds(0.5f));
// A game's own instruction (a CustomYieldInstruction) is polled on real time every 100 ms
// through a ConditionalAwaiter; the engine's own instructions run on a temporary scene object
// (WaitInstructionAwaiterComponent::RunRoutine).
namespace BrannicGames::AsyncTools::WaitInstructionExtension {

inline constexpr int kCustomInstructionPollMilliseconds = 100;

template <class Instruction>
  requires std::is_base_of_v<Engine::WaitInstruction, Instruction>
auto GetAwaiter(std::shared_ptr<Instruction> instruction) {
  if constexpr (std::is_base_of_v<Engine::CustomYieldInstruction, Instruction>) {
    return ConditionalAwaiter([instruction] { return !instruction->keepWaiting(); },
                              kCustomInstructionPollMilliseconds);
  } else {
    return WaitInstructionAwaiterComponent::RunRoutine(std::shared_ptr<const Engine::WaitInstruction>(std::move(instruction)));
  }
}

template <class Instruction>
  requires(std::is_base_of_v<Engine::WaitInstruction, Instruction> &&
           !std::is_base_of_v<Engine::CustomYieldInstruction, Instruction>)
Engine::Task<void> GetAwaiter(Instruction instruction) {
  return WaitInstructionAwaiterComponent::RunRoutine(std::move(instruction));
}

}  // namespace BrannicGames::AsyncTools::WaitInstructionExtension
