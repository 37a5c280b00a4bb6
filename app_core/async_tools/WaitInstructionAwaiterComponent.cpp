/*
 * Turns an engine wait instruction into a task. RunRoutine creates a temporary scene object and
 * hands its component the instruction and a completion source; the routine waits, destroys the
 * object and then completes the source, which finishes the task the caller holds.
 */
#include "app_core/async_tools/WaitInstructionAwaiterComponent.hpp"

#include <stdexcept>
#include <utility>

#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"

namespace BrannicGames::AsyncTools {

Engine::Task<void> WaitInstructionAwaiterComponent::RunRoutine(
    std::shared_ptr<const Engine::WaitInstruction> instruction) {
  // RunRoutine is no coroutine, so this check and the next throw straight from the call rather
  // than through the task. Both come before the object is created, so a refused call leaves
  // nothing in the scene.
  if (!instruction) throw std::invalid_argument("WaitInstructionAwaiterComponent: no instruction to wait for");
  Engine::SceneManager* scenes = Engine::SceneManager::Current();
  if (!scenes) throw std::logic_error("WaitInstructionAwaiterComponent: no scene manager to hold the wait");
  Engine::TaskCompletionSource<void> completionSource;
  Engine::GameObject* holder = scenes->CreateGameObject("WaitInstructionAwaiterComponent");
  holder->AddComponent<WaitInstructionAwaiterComponent>()->Execute(std::move(instruction), completionSource);
  return completionSource.GetTask();
}

void WaitInstructionAwaiterComponent::Execute(std::shared_ptr<const Engine::WaitInstruction> instruction,
                                              Engine::TaskCompletionSource<void> completionSource) {
  if (!instruction) throw std::invalid_argument("WaitInstructionAwaiterComponent: no instruction to wait for");
  // The lambda only forwards to the static coroutine, whose by-value parameters live in its own
  // frame. A coroutine lambda would read its captures from the lambda object, which may be gone
  // after the first suspension.
  StartRoutine([this, instruction = std::move(instruction),
                completionSource = std::move(completionSource)](Engine::CancellationToken token) {
    return Routine(this, instruction, completionSource, std::move(token));
  });
}

Engine::Task<void> WaitInstructionAwaiterComponent::Routine(
    WaitInstructionAwaiterComponent* self, std::shared_ptr<const Engine::WaitInstruction> instruction,
    Engine::TaskCompletionSource<void> completionSource, Engine::CancellationToken token) {
  // The routine's token ends the wait when the object is destroyed first; the source is then
  // left pending, as nothing finished.
  co_await instruction->Wait(token);
  // Destroyed first, so that code resumed by the result already finds the object gone.
  Engine::Object::Destroy(&self->gameObject());
  // The caller of Execute may hold the same source and have completed it already. From here on the
  // routine uses only its own parameters, not the component.
  if (!completionSource.IsCompleted()) completionSource.SetResult();
}

}  // namespace BrannicGames::AsyncTools
